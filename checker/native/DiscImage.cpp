// The disc images that the native checker reads: the image file's bytes on
// this machine and the reader over them.
#include "disc/DiscImage.h"

#include "ImageFile.h"
#include "ImageReader.h"

namespace {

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
    uint64_t nSize = 0;
    int fd = OpenImageFile(strPath, nSize);
    if (fd < 0) {
        fault = kImageUnopenable;
        return nullptr;
    }
    CImageFile* pImage = new CImageFile(fd, nSize);
    fault = pImage->Open();
    systems = pImage->GetSystems();
    if (fault != kImageReadable) {
        delete pImage;
        return nullptr;
    }
    return pImage;
}
