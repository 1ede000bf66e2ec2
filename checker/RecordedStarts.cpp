// The viewers' side of the system (viewers/ViewerPlatform.h) for the
// checker: nothing is started, every start is written down instead.
#include "viewers/ViewerPlatform.h"

#include "CheckedDisc.h"
#include "OpenRecord.h"
#include "viewers/ViewerFactory.h"

namespace {

COpenRecord* g_pRecord = nullptr;

// The file that a start names, without the quotes around a program path.
CString Unquote(const CString& strFile)
{
    int nLength = strFile.GetLength();
    if (nLength >= 2 && strFile[0] == u'"' && strFile[nLength - 1] == u'"')
        return CString(strFile.GetString() + 1, nLength - 2);
    return strFile;
}

void AddStart(const CString& strFile, const CString& strParameters, const CString& strDirectory)
{
    if (g_pRecord != nullptr)
        g_pRecord->starts.Add(new CLaunch{strFile, strParameters, strDirectory});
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

DWORD LaunchFile(CString strFile, CString strParameters, CString strDirectory)
{
    AddStart(strFile, strParameters, strDirectory);
    // A viewer program is always quoted; an unquoted file is the document
    // itself, opened with what its type is associated with.
    if (g_pRecord != nullptr && (strFile.IsEmpty() || strFile[0] != u'"'))
        g_pRecord->bAssociation = true;
    return FindOnCheckedDisc(Unquote(strFile)) != nullptr ? 0 : ERROR_FILE_NOT_FOUND;
}

DWORD LaunchFileAndWait(CString strFile, CString strParameters, CString strDirectory)
{
    AddStart(strFile, strParameters, strDirectory);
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
