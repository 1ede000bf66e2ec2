// The file class on POSIX systems, for the native tests of the code that reads
// files. Paths are converted from UTF-16 to UTF-8 (CNativePath); the error
// codes are errno values, as everywhere natively (WinTypes.h).
#include "../CFile.h"

#include "NativePath.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

DWORD CFile::Open(const CString& strPath)
{
    Close();
    int fd = open(CNativePath(strPath).Get(), O_RDONLY);
    if (fd < 0)
        return DWORD(errno);
    struct stat st;
    // A folder opens for reading here; it is refused as Windows refuses it.
    if (fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        close(fd);
        return ERROR_ACCESS_DENIED;
    }
    m_hFile = fd;
    return 0;
}

DWORD CFile::GetLength(unsigned long long& nLength) const
{
    struct stat st;
    if (fstat(int(m_hFile), &st) != 0)
        return DWORD(errno);
    nLength = static_cast<unsigned long long>(st.st_size);
    return 0;
}

DWORD CFile::Read(void* pBuffer, DWORD nCount, DWORD& nRead)
{
    nRead = 0;
    while (nRead < nCount) {
        ssize_t n = read(int(m_hFile), static_cast<char*>(pBuffer) + nRead, nCount - nRead);
        if (n < 0)
            return DWORD(errno);
        if (n == 0)
            break;
        nRead += DWORD(n);
    }
    return 0;
}

void CFile::Close()
{
    if (m_hFile != -1) {
        close(int(m_hFile));
        m_hFile = -1;
    }
}
