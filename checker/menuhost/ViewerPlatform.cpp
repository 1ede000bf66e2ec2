// The viewers' side of the system (viewers/ViewerPlatform.h) for the
// checker: nothing is started, every start is written down instead, into
// the record that SetOpenRecord gave.
#include "viewers/ViewerPlatform.h"

#include "CheckedDisc.h"
#include "OpenRecord.h"

namespace {

COpenRecord* g_pRecord = nullptr;

void AddStart(const CLaunch& launch)
{
    if (g_pRecord != nullptr)
        g_pRecord->starts.Add(new CLaunch(launch));
}

}  // namespace

void SetOpenRecord(COpenRecord* pRecord)
{
    g_pRecord = pRecord;
}

DWORD LaunchFile(const CLaunch& launch)
{
    AddStart(launch);
    bool bAssociation = launch.strProgram.IsEmpty();
    if (g_pRecord != nullptr && bAssociation)
        g_pRecord->bAssociation = true;
    return FindOnCheckedDisc(bAssociation ? launch.strFile : launch.strProgram) != nullptr ? 0 : ERROR_FILE_NOT_FOUND;
}

DWORD LaunchFileAndWait(const CLaunch& launch)
{
    AddStart(launch);
    if (g_pRecord != nullptr)
        g_pRecord->bInstallerStep = true;
    return 0;
}

void WriteUserString(CString, CString, CString) {}

bool ReadMachineString32(CString, CString, CString&)
{
    return false;
}

void ShowMessageBox(CWnd*, CString, CString)
{
    if (g_pRecord != nullptr)
        g_pRecord->bMissingViewerMessage = true;
}
