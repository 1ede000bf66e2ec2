#include "SettingsParser.h"

bool ParseSettings(const BYTE* pBytes, size_t nBytes, CString& strLanguage, CString& strViewerType,
                   CStringArray& astrDocuments)
{
    CSettingsText settings;
    if (!SplitSettings(pBytes, nBytes, settings))
        return false;
    TakeSettings(settings, strLanguage, strViewerType, astrDocuments);
    return true;
}

void TakeSettings(CSettingsText& settings, CString& strLanguage, CString& strViewerType,
                  CStringArray& astrDocuments)
{
    settings.strLanguage.MakeLower();
    settings.strViewerType.MakeLower();
    if (!settings.strLanguage.IsEmpty())
        strLanguage.Swap(settings.strLanguage);
    if (!settings.strViewerType.IsEmpty())
        strViewerType.Swap(settings.strViewerType);
    if (!settings.astrEntries.IsEmpty())
        astrDocuments.Swap(settings.astrEntries);
}
