// The disc images that the native checker reads: the image file's bytes on
// this machine, read with pread, and the reader over them.
#include "disc/DiscImage.h"

#include "ImageReader.h"
#include "native/NativePath.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class CImageFileBytes : public CImageBytes {
public:
    explicit CImageFileBytes(int fd) : m_fd(fd) {}
    ~CImageFileBytes() { close(m_fd); }

    bool ReadImage(uint64_t nOffset, BYTE* pBuffer, size_t nBytes) override
    {
        size_t nRead = 0;
        while (nRead < nBytes) {
            ssize_t nPart = pread(m_fd, pBuffer + nRead, nBytes - nRead, off_t(nOffset + nRead));
            if (nPart < 0 && errno == EINTR)
                continue;
            if (nPart <= 0)
                return false;
            nRead += size_t(nPart);
        }
        return true;
    }

private:
    int m_fd;
};

// The file's bytes first, so that they outlive the reader over them.
class CImageFile : private CImageFileBytes, public CImageReader {
public:
    CImageFile(int fd, uint64_t nImageBytes)
        : CImageFileBytes(fd), CImageReader(*static_cast<CImageFileBytes*>(this), nImageBytes)
    {
    }
};

}  // namespace

CDiscImage* OpenDiscImage(const CString& strPath, CImageSystems& systems, ImageFault& fault)
{
    systems = CImageSystems{0, false, false, false, false, 0, 0};
    // Not blocking, so that a FIFO cannot hang the check.
    int fd = open(CNativePath(strPath).Get(), O_RDONLY | O_NONBLOCK);
    struct stat st;
    if (fd < 0 || fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (fd >= 0)
            close(fd);
        fault = kImageUnopenable;
        return nullptr;
    }
    CImageFile* pImage = new CImageFile(fd, uint64_t(st.st_size));
    fault = pImage->Open();
    systems = pImage->GetSystems();
    if (fault != kImageReadable) {
        delete pImage;
        return nullptr;
    }
    return pImage;
}
