#include "PdfViewers.h"

#include "CommandLine.h"
#include "paths/PathHelpers.h"
#include "settings/AppSettings.h"
#include "settings/SettingsText.h"
#include "ViewerFactory.h"
#include "ViewerPlatform.h"
#include "ViewerTypes.h"

namespace {

// The document itself, opened with whatever program its type is associated with.
CLaunch GetAssociationLaunch(const CString& strModuleDir, const CString& strDocument)
{
    return AssociationLaunch(GetPathInFolder(strModuleDir, kDataFolder, strDocument), strModuleDir);
}

// The branded reader with its language switch and a full document path.
CLaunch GetBrandedReaderLaunch(const CString& strModuleDir, const CString& strLanguage, const char16_t* pszFolder,
                               const CString& strDocument)
{
    return ProgramLaunch(GetPathInFolder(strModuleDir, kViewerFolder, kKorvaneReaderName),
                         QuoteArgumentIfNeeded(u"-lng:" + strLanguage) + u" " +
                             QuoteArgument(GetPathInFolder(strModuleDir, pszFolder, strDocument)),
                         strModuleDir + u"\\" + pszFolder);
}

}  // namespace

bool IsBrandedPdf(const CString& strDocument)
{
    return EndsWithNoCase(strDocument, u".kvpdf");
}

bool IsPdf(const CString& strDocument)
{
    return EndsWithNoCase(strDocument, u".pdf");
}

CLaunch GetKorvaneReaderLaunch(CString strModuleDir, CString strLanguage, CString strDocument)
{
    if (IsBrandedPdf(strDocument) || IsPdf(strDocument))
        return GetBrandedReaderLaunch(strModuleDir, strLanguage, kDataFolder, strDocument);
    return GetAssociationLaunch(strModuleDir, strDocument);
}

CLaunch GetKorvaneReaderWithContainerLaunch(CString strModuleDir, CString strLanguage, CString strDocument)
{
    return GetBrandedReaderLaunch(strModuleDir, strLanguage, kViewerFolder, strDocument);
}

CLaunch GetFoxitReaderLaunch(CString strModuleDir, CString strDocument)
{
    if (!IsBrandedPdf(strDocument))
        return GetAssociationLaunch(strModuleDir, strDocument);
    CString strPath = GetPathInFolder(strModuleDir, kDataFolder, strDocument);
    return ProgramLaunch(GetPathInFolder(strModuleDir, kViewerFolder, kFoxitReaderName), QuoteArgument(strPath),
                         GetDir(strPath));
}

const char16_t* GetFoxitLanguageId(const CString& strLanguage)
{
    return IsRussian(strLanguage) ? u"40827d" : u"40801d";
}

void SetFoxitLanguage(CString strLanguage)
{
    WriteUserString(u"Software\\Foxit Software\\KVPDF Viewer\\LANGUAGE", u"langid", GetFoxitLanguageId(strLanguage));
}

DWORD CKorvaneReader::Open(CString strDocument)
{
    CLaunch launch = GetKorvaneReaderLaunch(GetModuleDir(), GetLanguage(), strDocument);
    return LaunchFile(launch);
}

DWORD CKorvaneReaderWithContainer::Open(CString strDocument)
{
    CLaunch launch = GetKorvaneReaderWithContainerLaunch(GetModuleDir(), GetLanguage(), strDocument);
    return LaunchFile(launch);
}

DWORD CFoxitReader::Open(CString strDocument)
{
    // The reader takes its language from the registry, so it is written first.
    if (IsBrandedPdf(strDocument))
        SetFoxitLanguage(GetLanguage());
    CLaunch launch = GetFoxitReaderLaunch(GetModuleDir(), strDocument);
    return LaunchFile(launch);
}
