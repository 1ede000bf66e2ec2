#include "RecordingSystem.h"

#include "paths/PathHelpers.h"
#include "settings/AppSettings.h"
#include "viewers/ViewerPlatform.h"

namespace {

CRecordingSystem g_system;

DWORD RecordStart(const char* pszCall, const CLaunch& launch, bool bWait)
{
    g_system.astrCalls.push_back(pszCall);
    size_t iStart = g_system.aStarts.size();
    g_system.aStarts.push_back({launch.strFile, launch.strParameters, launch.strDirectory, bWait, launch.strProgram});
    return iStart < g_system.adwStartResults.size() ? g_system.adwStartResults[iStart] : 0;
}

}  // namespace

CRecordingSystem& GetRecordingSystem()
{
    return g_system;
}

void ResetRecordingSystem()
{
    g_system = CRecordingSystem();
}

CString GetModulePath()
{
    return g_system.strModulePath;
}

BOOL FileExists(CString strPath)
{
    g_system.astrCalls.push_back("FileExists");
    g_system.astrFileTests.push_back(strPath);
    for (const CString& strExisting : g_system.astrExistingPaths) {
        if (strExisting == strPath)
            return TRUE;
    }
    return FALSE;
}

CString GetLanguage()
{
    return g_system.strLanguage;
}

CString GetViewerType()
{
    return g_system.strViewerType;
}

DWORD LaunchFile(const CLaunch& launch)
{
    return RecordStart("LaunchFile", launch, false);
}

DWORD LaunchFileAndWait(const CLaunch& launch)
{
    return RecordStart("LaunchFileAndWait", launch, true);
}

void WriteUserString(CString strKey, CString strValueName, CString strText)
{
    g_system.astrCalls.push_back("WriteUserString");
    g_system.aUserWrites.push_back({strKey, strValueName, strText});
}

bool ReadMachineString32(CString strKey, CString strValueName, CString& strText)
{
    g_system.astrCalls.push_back("ReadMachineString32");
    g_system.aMachineReads.push_back({strKey, strValueName, CString()});
    for (const CRegistryValue& value : g_system.aMachineValues) {
        // Like the system's read: an empty text counts as no value.
        if (value.strKey == strKey && value.strValueName == strValueName && !value.strText.IsEmpty()) {
            strText = value.strText;
            return true;
        }
    }
    return false;
}

void ShowMessageBox(CWnd* pOwner, CString strText, CString strCaption)
{
    g_system.astrCalls.push_back("ShowMessageBox");
    g_system.aMessageBoxes.push_back({pOwner, strText, strCaption});
}
