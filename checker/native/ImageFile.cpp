// The bytes of an image file on this machine, read with pread.
#include "ImageFile.h"

#include "native/NativePath.h"
#include "ReadInParts.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

CImageFileBytes::~CImageFileBytes()
{
    close(m_fd);
}

bool CImageFileBytes::ReadImage(uint64_t nOffset, BYTE* pBuffer, size_t nBytes)
{
    size_t nRead = 0;
    return ReadInParts(pBuffer, nBytes, nRead,
                       [&](BYTE* p, size_t nLeft) { return ReadAt(m_fd, p, nLeft, nOffset + nRead); }) &&
           nRead == nBytes;
}

DWORD OpenImageFile(const CString& strPath, int& fd, uint64_t& nSize)
{
    // Not blocking, so that a FIFO cannot hang the check.
    fd = open(CNativePath(strPath).Get(), O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return DWORD(errno);
    struct stat st;
    int nError = fstat(fd, &st) != 0 ? errno : !S_ISREG(st.st_mode) ? EINVAL : 0;
    if (nError == 0) {
        nSize = uint64_t(st.st_size);
        return 0;
    }
    close(fd);
    fd = -1;
    return DWORD(nError);
}
