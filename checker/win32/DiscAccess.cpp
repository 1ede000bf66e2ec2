// The checker's file-system questions on Windows.
#include "disc/DiscAccess.h"

#include "win32/WideText.h"

#include <windows.h>

namespace {

// Closes a search on every path out of the scope that began it.
class CFindHandle {
public:
    explicit CFindHandle(HANDLE h) : m_h(h) {}
    ~CFindHandle()
    {
        if (m_h != INVALID_HANDLE_VALUE)
            FindClose(m_h);
    }
    operator HANDLE() const { return m_h; }

private:
    HANDLE m_h;
};

}  // namespace

PathKind GetPathKind(const CString& strPath)
{
    DWORD dwAttributes = GetFileAttributesW(WideText(strPath));
    if (dwAttributes == INVALID_FILE_ATTRIBUTES)
        return kPathMissing;
    return (dwAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? kPathFolder : kPathFile;
}

CString JoinPath(const CString& strFolder, const CString& strName)
{
    if (!strFolder.IsEmpty() && (strFolder[strFolder.GetLength() - 1] == u'\\' ||
                                 strFolder[strFolder.GetLength() - 1] == u'/' ||
                                 strFolder[strFolder.GetLength() - 1] == u':'))
        return strFolder + strName;
    return strFolder + u"\\" + strName;
}

bool ListFolder(const CString& strPath, CFolderVisitor& visitor)
{
    WIN32_FIND_DATAW fd;
    CFindHandle hFind(FindFirstFileW(WideText(JoinPath(strPath, u"*")), &fd));
    if (hFind == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_FILE_NOT_FOUND;
    do {
        CString strName(reinterpret_cast<const char16_t*>(fd.cFileName));
        if (strName == u"." || strName == u"..")
            continue;
        // A junction or link to a folder is not followed: it could lead in a circle.
        bool bFolder = (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 &&
                       (fd.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0;
        visitor.OnEntry(strName, bFolder);
    } while (FindNextFileW(hFind, &fd));
    return true;
}

DWORD WriteFileAtomically(const CString& strPath, const char* pBytes, size_t nBytes)
{
    CString strTemp = strPath + u".tmp";
    HANDLE hFile = CreateFileW(WideText(strTemp), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFile == INVALID_HANDLE_VALUE)
        return GetLastError();
    DWORD dwError = 0;
    DWORD nWritten = 0;
    if (!WriteFile(hFile, pBytes, DWORD(nBytes), &nWritten, nullptr) || !FlushFileBuffers(hFile))
        dwError = GetLastError();
    else if (nWritten != nBytes)
        dwError = ERROR_WRITE_FAULT;
    CloseHandle(hFile);
    if (dwError == 0 &&
        !MoveFileExW(WideText(strTemp), WideText(strPath), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        dwError = GetLastError();
    if (dwError != 0)
        DeleteFileW(WideText(strTemp));
    return dwError;
}
