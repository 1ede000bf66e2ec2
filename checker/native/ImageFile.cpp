// The bytes of an image file on this machine, read with pread.
#include "ImageFile.h"

#include "native/NativePath.h"
#include "ReadInParts.h"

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

int OpenImageFile(const CString& strPath, uint64_t& nSize)
{
    // Not blocking, so that a FIFO cannot hang the check.
    int fd = open(CNativePath(strPath).Get(), O_RDONLY | O_NONBLOCK);
    struct stat st;
    if (fd >= 0 && fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        nSize = uint64_t(st.st_size);
        return fd;
    }
    if (fd >= 0)
        close(fd);
    return -1;
}
