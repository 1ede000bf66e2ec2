// The checker's file-system questions on POSIX systems; paths are UTF-8.
#include "disc/DiscAccess.h"
#include "disc/DiscNames.h"
#include "disc/Numbers.h"

#include "native/NativePath.h"
#include "ReadInParts.h"
#include "Utf8.h"
#include "WriteWhole.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

CString GetAccessPath(const CString& strPath)
{
    return strPath;
}

PathKind GetPathKind(const CString& strPath)
{
    struct stat st;
    if (stat(CNativePath(strPath).Get(), &st) != 0)
        return kPathMissing;
    return S_ISDIR(st.st_mode) ? kPathFolder : kPathFile;
}

CString JoinPath(const CString& strFolder, const CString& strName)
{
    if (!strFolder.IsEmpty() && strFolder[strFolder.GetLength() - 1] == u'/')
        return strFolder + strName;
    return strFolder + u"/" + strName;
}

DWORD ListFolder(const CString& strPath, CFolderVisitor& visitor)
{
    CNativePath path(strPath);
    DIR* pDir = opendir(path.Get());
    if (pDir == nullptr)
        return DWORD(errno);
    int fdDir = dirfd(pDir);
    // readdir tells the end of the listing from a failure only by errno.
    for (;;) {
        errno = 0;
        struct dirent* pEntry = readdir(pDir);
        if (pEntry == nullptr)
            break;
        if (strcmp(pEntry->d_name, ".") == 0 || strcmp(pEntry->d_name, "..") == 0)
            continue;
        // The entry's type comes with the listing on most file systems; only
        // where it does not is the entry asked for it. A file is asked for
        // its size, through a link to the file it names.
        bool bFolder = pEntry->d_type == DT_DIR;
        struct stat st;
        if (pEntry->d_type == DT_UNKNOWN)
            bFolder = fstatat(fdDir, pEntry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
        uint64_t nSize = 0;
        if (!bFolder && fstatat(fdDir, pEntry->d_name, &st, 0) == 0 && S_ISREG(st.st_mode))
            nSize = uint64_t(st.st_size);
        CString strName;
        ConvertUtf8ToUtf16(pEntry->d_name, int(strlen(pEntry->d_name)), strName);
        visitor.OnEntry(strName, bFolder, nSize, false);
    }
    DWORD dwError = DWORD(errno);
    closedir(pDir);
    return dwError;
}

DWORD ReadFilePart(const CString& strPath, uint64_t nOffset, BYTE* pBuffer, size_t nBytes, size_t& nRead,
                   uint64_t& nFileSize)
{
    nRead = 0;
    nFileSize = 0;
    // Not blocking, so that a FIFO in place of a program cannot hang the check.
    int fd = open(CNativePath(strPath).Get(), O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return DWORD(errno);
    struct stat st;
    int nError = fstat(fd, &st) != 0 ? errno : S_ISDIR(st.st_mode) ? EISDIR : !S_ISREG(st.st_mode) ? EINVAL : 0;
    if (nError == 0) {
        nFileSize = uint64_t(st.st_size);
        if (!ReadInParts(pBuffer, nBytes, nRead,
                         [&](BYTE* p, size_t nLeft) { return ReadAt(fd, p, nLeft, nOffset + nRead); }))
            nError = errno;
    }
    close(fd);
    return DWORD(nError);
}

DWORD WriteFileAtomically(const CString& strPath, const char* pBytes, size_t nBytes)
{
    CNativePath path(strPath);
    // A rename replaces a file whatever its permissions, where Windows
    // refuses to replace a read-only one (MoveFileExW: ERROR_ACCESS_DENIED):
    // a file that may not be written is left alone here too. Root may write
    // any file, as it may with every other program.
    if (access(path.Get(), F_OK) == 0 && access(path.Get(), W_OK) != 0)
        return DWORD(errno);
    CNativePath tempPath(strPath + kTemporaryEnding);
    int fd = open(tempPath.Get(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return DWORD(errno);
    int nError = int(WriteWhole(fd, pBytes, nBytes));
    if (nError == 0 && fsync(fd) != 0)
        nError = errno;
    if (close(fd) != 0 && nError == 0)
        nError = errno;
    if (nError == 0 && rename(tempPath.Get(), path.Get()) != 0)
        nError = errno;
    if (nError != 0)
        unlink(tempPath.Get());
    return DWORD(nError);
}

DWORD RemoveFile(const CString& strPath)
{
    // unlink asks for the folder's permission alone; a file that may not be
    // written is left, as Windows leaves a read-only one.
    CNativePath path(strPath);
    if (access(path.Get(), W_OK) != 0 || unlink(path.Get()) != 0)
        return DWORD(errno);
    return 0;
}

// Natively every error code is an errno value: those of the POSIX calls
// here and of the file class, and the Win32 names that the portable code
// returns, which WinTypes.h defines as errno values. strerror has words for
// each of them.
CString DescribeSystemError(DWORD dwError)
{
    const char* pszText = strerror(int(dwError));
    CString strText;
    ConvertUtf8ToUtf16(pszText, int(strlen(pszText)), strText);
    return strText + u", error " + FormatNumber(dwError);
}
