// The file class on POSIX systems, for the native tests of the code that reads
// files. Paths are converted from UTF-16 to UTF-8.
#include "../CFile.h"

#include <errno.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string EncodeUtf8(const CString& str)
{
    std::string s;
    for (int i = 0; i < str.GetLength(); ++i) {
        unsigned long cp = str[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < str.GetLength() && str[i + 1] >= 0xDC00 && str[i + 1] <= 0xDFFF)
            cp = 0x10000 + ((cp - 0xD800) << 10) + (str[++i] - 0xDC00);
        if (cp < 0x80) {
            s += char(cp);
        } else if (cp < 0x800) {
            s += char(0xC0 | (cp >> 6));
            s += char(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            s += char(0xE0 | (cp >> 12));
            s += char(0x80 | ((cp >> 6) & 0x3F));
            s += char(0x80 | (cp & 0x3F));
        } else {
            s += char(0xF0 | (cp >> 18));
            s += char(0x80 | ((cp >> 12) & 0x3F));
            s += char(0x80 | ((cp >> 6) & 0x3F));
            s += char(0x80 | (cp & 0x3F));
        }
    }
    return s;
}

// The Win32 codes that the POSIX errors stand for.
DWORD ToWin32Error(int nErrno)
{
    switch (nErrno) {
    case ENOENT:
        return ERROR_FILE_NOT_FOUND;
    case ENOTDIR:
        return ERROR_PATH_NOT_FOUND;
    case EACCES:
        return ERROR_ACCESS_DENIED;
    case ENOMEM:
        return ERROR_NOT_ENOUGH_MEMORY;
    default:
        return 0x1F;  // ERROR_GEN_FAILURE
    }
}

}  // namespace

CFile::CFile() : m_hFile(-1) {}

CFile::~CFile()
{
    Close();
}

DWORD CFile::Open(const CString& strPath, unsigned nOpenFlags)
{
    (void)nOpenFlags;
    Close();
    int fd = open(EncodeUtf8(strPath).c_str(), O_RDONLY);
    if (fd < 0)
        return ToWin32Error(errno);
    struct stat st;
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
        return ToWin32Error(errno);
    nLength = static_cast<unsigned long long>(st.st_size);
    return 0;
}

DWORD CFile::Read(void* pBuffer, DWORD nCount, DWORD& nRead)
{
    nRead = 0;
    while (nRead < nCount) {
        ssize_t n = read(int(m_hFile), static_cast<char*>(pBuffer) + nRead, nCount - nRead);
        if (n < 0)
            return ToWin32Error(errno);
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
