// The checker's file-system questions on Windows.
#include "disc/DiscAccess.h"
#include "disc/DiscNames.h"

#include "disc/LongPaths.h"
#include "disc/Numbers.h"
#include "win32/WideText.h"
#include "WriteWhole.h"

#include <windows.h>

namespace {

// Closes a handle on every path out of the scope that opened it: a search
// with FindClose, a file with CloseHandle.
template <BOOL(WINAPI* CLOSE)(HANDLE)>
class CScopedHandle {
public:
    explicit CScopedHandle(HANDLE h) : m_h(h) {}
    ~CScopedHandle()
    {
        if (m_h != INVALID_HANDLE_VALUE)
            CLOSE(m_h);
    }
    CScopedHandle(const CScopedHandle&) = delete;
    CScopedHandle& operator=(const CScopedHandle&) = delete;
    operator HANDLE() const { return m_h; }

private:
    HANDLE m_h;
};

using CFindHandle = CScopedHandle<FindClose>;
using CFileHandle = CScopedHandle<CloseHandle>;

// "E:": a drive letter and a colon, nothing more.
bool IsDriveAlone(const CString& strPath)
{
    return strPath.GetLength() == 2 && strPath[1] == u':' &&
           ((strPath[0] >= u'A' && strPath[0] <= u'Z') || (strPath[0] >= u'a' && strPath[0] <= u'z'));
}

}  // namespace

// Every path that reaches a file function below comes from here. A path
// with "\\?\" is exempt from MAX_PATH on every Windows (CreateFileW,
// FindFirstFileW, GetFileAttributesW, MoveFileExW, DeleteFileW), where the
// manifest's longPathAware does that only on Windows 10 1607 and later with
// long paths enabled on the machine. Such a path goes to the file system as
// it is, so it must be absolute, with "\" only and no "." or "..":
// GetFullPathNameW makes it so, resolving a relative path against the
// current folder and a drive-relative one ("E:Data") against the current
// folder of that drive. A drive alone ("E:") is taken for its root here:
// GetFullPathNameW would give the current folder of that drive, which a
// Command Prompt's "cd E:\Data" sets, and the disc is the drive.
CString GetAccessPath(const CString& strPath)
{
    const CString strAsked = IsDriveAlone(strPath) ? strPath + u"\\" : strPath;
    DWORD nSize = GetFullPathNameW(WideText(strAsked), 0, nullptr, nullptr);
    CString strFull;
    wchar_t* pBuffer = nSize != 0 ? reinterpret_cast<wchar_t*>(strFull.GetBuffer(int(nSize))) : nullptr;
    if (pBuffer == nullptr)
        return strAsked;
    DWORD nLength = GetFullPathNameW(WideText(strAsked), nSize, pBuffer, nullptr);
    strFull.ReleaseBuffer(nLength < nSize ? int(nLength) : 0);
    return strFull.IsEmpty() ? strAsked : AddLongPathPrefix(strFull);
}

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
                                 strFolder[strFolder.GetLength() - 1] == u'/'))
        return strFolder + strName;
    return strFolder + u"\\" + strName;
}

DWORD ListFolder(const CString& strPath, CFolderVisitor& visitor)
{
    WIN32_FIND_DATAW fd;
    CFindHandle hFind(FindFirstFileW(WideText(JoinPath(strPath, u"*")), &fd));
    if (hFind == INVALID_HANDLE_VALUE) {
        // An empty drive root has not even "." and "..".
        DWORD dwError = GetLastError();
        return dwError == ERROR_FILE_NOT_FOUND ? 0 : dwError;
    }
    do {
        CString strName(reinterpret_cast<const char16_t*>(fd.cFileName));
        if (strName == u"." || strName == u"..")
            continue;
        // A junction or link to a folder is not followed: it could lead in a circle.
        bool bFolder = (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 &&
                       (fd.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0;
        // Explorer shows neither hidden nor system files (thumbnail caches,
        // desktop.ini, the recycle bin) unless asked to.
        bool bHidden = (fd.dwFileAttributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) != 0;
        visitor.OnEntry(strName, bFolder, uint64_t(fd.nFileSizeHigh) << 32 | fd.nFileSizeLow, bHidden);
    } while (FindNextFileW(hFind, &fd));
    DWORD dwError = GetLastError();
    return dwError == ERROR_NO_MORE_FILES ? 0 : dwError;
}

DWORD ReadFilePart(const CString& strPath, uint64_t nOffset, BYTE* pBuffer, size_t nBytes, size_t& nRead,
                   uint64_t& nFileSize)
{
    nRead = 0;
    nFileSize = 0;
    // Others may go on reading and writing the file, as Explorer lets them.
    CFileHandle hFile(CreateFileW(WideText(strPath), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    if (hFile == INVALID_HANDLE_VALUE)
        return GetLastError();
    DWORD dwError = 0;
    DWORD nSizeHigh = 0;
    DWORD nSizeLow = GetFileSize(hFile, &nSizeHigh);
    if (nSizeLow == INVALID_FILE_SIZE)
        dwError = GetLastError();
    if (dwError == 0) {
        nFileSize = uint64_t(nSizeHigh) << 32 | nSizeLow;
        if (nOffset < nFileSize) {
            // ReadFile reads from the position in OVERLAPPED on a handle
            // opened for synchronous reading, as SetFilePointerEx would set it.
            OVERLAPPED overlapped = {};
            overlapped.Offset = DWORD(nOffset);
            overlapped.OffsetHigh = DWORD(nOffset >> 32);
            DWORD nDone = 0;
            if (!ReadFile(hFile, pBuffer, DWORD(nBytes), &nDone, &overlapped) && GetLastError() != ERROR_HANDLE_EOF)
                dwError = GetLastError();
            nRead = nDone;
        }
    }
    return dwError;
}

DWORD WriteFileAtomically(const CString& strPath, const char* pBytes, size_t nBytes)
{
    // MoveFileExW with MOVEFILE_REPLACE_EXISTING refuses to replace a
    // read-only file (ERROR_ACCESS_DENIED: a rename replaces one only with
    // FILE_RENAME_IGNORE_READONLY_ATTRIBUTE); Wine replaces it. Asked first,
    // so that Windows and Wine alike leave it as it is.
    DWORD dwAttributes = GetFileAttributesW(WideText(strPath));
    if (dwAttributes != INVALID_FILE_ATTRIBUTES && (dwAttributes & FILE_ATTRIBUTE_READONLY) != 0)
        return ERROR_ACCESS_DENIED;
    // The renamed file keeps the temporary's attributes, so the temporary
    // gets those of the file it replaces that Explorer shows and attrib
    // sets: hidden and system (an autorun.inf often has both).
    DWORD dwKept = dwAttributes != INVALID_FILE_ATTRIBUTES
                       ? dwAttributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)
                       : 0;
    CString strTemp = strPath + kTemporaryEnding;
    // A temporary left by a run that was cut short goes first: CreateFileW
    // with CREATE_ALWAYS fails (ERROR_ACCESS_DENIED) on an existing file that
    // is hidden or system unless it is asked for those same attributes; Wine
    // overwrites it. Where the deletion fails (no such file, or a read-only
    // one), CreateFileW reports what is wrong.
    DeleteFileW(WideText(strTemp));
    DWORD dwError;
    {
        // Closed before the rename, which a handle still open would refuse.
        CFileHandle hFile(CreateFileW(WideText(strTemp), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                      dwKept != 0 ? dwKept : FILE_ATTRIBUTE_NORMAL, nullptr));
        if (hFile == INVALID_HANDLE_VALUE)
            return GetLastError();
        dwError = WriteFileWhole(hFile, pBytes, nBytes);
        if (dwError == 0 && !FlushFileBuffers(hFile))
            dwError = GetLastError();
    }
    if (dwError == 0 &&
        !MoveFileExW(WideText(strTemp), WideText(strPath), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        dwError = GetLastError();
    if (dwError != 0)
        DeleteFileW(WideText(strTemp));
    return dwError;
}

DWORD RemoveFile(const CString& strPath)
{
    // DeleteFileW fails on a read-only file (ERROR_ACCESS_DENIED), and on
    // one that another program has open without FILE_SHARE_DELETE
    // (ERROR_SHARING_VIOLATION).
    return DeleteFileW(WideText(strPath)) ? 0 : GetLastError();
}

CString DescribeSystemError(DWORD dwError)
{
    // FormatMessageW with FORMAT_MESSAGE_ALLOCATE_BUFFER: the text is freed
    // with LocalFree. FORMAT_MESSAGE_IGNORE_INSERTS: a system message may hold
    // inserts ("%1 is not a valid Win32 application") for arguments that
    // nobody gives; they stay as they are. FORMAT_MESSAGE_MAX_WIDTH_MASK turns
    // the message's own line breaks into blanks; what is left at its end
    // (a blank, CR LF, the full stop) goes. The user's language, else any
    // that the system has.
    wchar_t* pszText = nullptr;
    DWORD nLength = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                       FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_MAX_WIDTH_MASK,
                                   nullptr, dwError, 0, reinterpret_cast<wchar_t*>(&pszText), 0, nullptr);
    CString strText;
    if (nLength != 0)
        strText = CString(reinterpret_cast<const char16_t*>(pszText), int(nLength));
    LocalFree(pszText);
    const CString strTrailing(u" .\r\n");
    while (!strText.IsEmpty() && strTrailing.Find(strText[strText.GetLength() - 1]) >= 0)
        strText.Truncate(strText.GetLength() - 1);
    return (strText.IsEmpty() ? CString() : strText + u", ") + u"error " + FormatNumber(dwError);
}
