#include "SettingsParser.h"

#include "SettingsText.h"

bool ParseSettings(const BYTE* pBytes, size_t nBytes, CString& strLanguage, CString& strViewerType,
                   CStringArray& astrDocuments)
{
    CSettingsText settings;
    if (!SplitSettings(pBytes, nBytes, settings))
        return false;
    settings.strLanguage.MakeLower();
    settings.strViewerType.MakeLower();
    // A token that the file lacks leaves the caller's value as it was.
    if (!settings.strLanguage.IsEmpty())
        strLanguage.Swap(settings.strLanguage);
    if (!settings.strViewerType.IsEmpty())
        strViewerType.Swap(settings.strViewerType);
    if (!settings.astrEntries.IsEmpty())
        astrDocuments.Swap(settings.astrEntries);
    return true;
}
