#include "PresentationViewers.h"

#include "CommandLine.h"
#include "paths/PathHelpers.h"
#include "ViewerPlatform.h"
#include "ViewerTypes.h"

namespace {

const char16_t kOfficeKey[] = u"SOFTWARE\\Microsoft\\Office\\14.0\\Common\\";

CLaunch GetViewerLaunch(const CString& strModuleDir, const char16_t* pszSwitches, const CString& strDocument)
{
    return ProgramLaunch(GetPathInFolder(strModuleDir, kDataFolder, kPresentationViewerName),
                         pszSwitches + QuoteArgument(GetPathInFolder(strModuleDir, kDataFolder, strDocument)),
                         strModuleDir + u"\\" + kDataFolder);
}

}  // namespace

CLaunch GetPowerPoint2007ViewerLaunch(CString strModuleDir, CString strDocument)
{
    return GetViewerLaunch(strModuleDir, u"/S ", strDocument);
}

CLaunch GetPowerPoint2010ViewerLaunch(CString strModuleDir, CString strDocument)
{
    return GetViewerLaunch(strModuleDir, u"/S /F ", strDocument);
}

CLaunch GetPowerPointViewer2010InstallerLaunch(CString strModuleDir)
{
    return ProgramLaunch(GetPathInFolder(strModuleDir, kDataFolder, kViewer2010InstallerName), u"/quiet /passive",
                         strModuleDir + u"\\" + kDataFolder);
}

bool IsPowerPointViewer2010Installed()
{
    CString strText;
    bool bLibrary = ReadMachineString32(kOfficeKey + CString(u"FilesPaths"), u"mso.dll", strText) &&
                    FileExists(strText);
    bool bViewer = ReadMachineString32(kOfficeKey + CString(u"InstallRoot"), u"Path", strText) &&
                   FileExists(AddTrailingBackslash(strText) + kPresentationViewerName);
    return bLibrary && bViewer;
}

DWORD InstallPowerPointViewer2010()
{
    CLaunch launch = GetPowerPointViewer2010InstallerLaunch(GetModuleDir());
    return LaunchFileAndWait(launch);
}

DWORD CPowerPoint2007Viewer::Open(CString strDocument)
{
    CLaunch launch = GetPowerPoint2007ViewerLaunch(GetModuleDir(), strDocument);
    return LaunchFile(launch);
}

DWORD CPowerPoint2010Viewer::Open(CString strDocument)
{
    // The installer's own result is not looked at: once it has run, the
    // viewer is started.
    if (!IsPowerPointViewer2010Installed()) {
        DWORD dwError = InstallPowerPointViewer2010();
        if (dwError != 0)
            return dwError;
    }
    CLaunch launch = GetPowerPoint2010ViewerLaunch(GetModuleDir(), strDocument);
    return LaunchFile(launch);
}
