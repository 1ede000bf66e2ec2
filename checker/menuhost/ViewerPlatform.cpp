// The viewers' side of the system (viewers/ViewerPlatform.h) for the
// checker: nothing is started, every start is written down instead.
#include "viewers/ViewerPlatform.h"

#include "CheckedDisc.h"
#include "OpenRecord.h"
#include "viewers/ViewerFactory.h"

namespace {

COpenRecord* g_pRecord = nullptr;

void AddStart(const CLaunch& launch)
{
    if (g_pRecord != nullptr)
        g_pRecord->starts.Add(new CLaunch(launch));
}

}  // namespace

void RecordOpen(const CString& strPath, COpenRecord& record)
{
    record.strPath = strPath;
    record.iEntry = 0;
    record.bFolderItem = false;
    record.bInstallerStep = false;
    record.bAssociation = false;
    record.bMissingViewerMessage = false;
    g_pRecord = &record;
    ViewDocument(nullptr, strPath);
    g_pRecord = nullptr;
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
