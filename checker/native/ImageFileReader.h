#pragma once
#include "ImageFile.h"
#include "ImageReader.h"

// The reader of an image file on this machine, over the file's bytes of
// the kind BYTES: CImageFileBytes, or a class derived from it.

// The bytes first, so that they outlive the reader over them.
template <typename BYTES>
class CImageFileReader : private BYTES, public CImageReader {
public:
    CImageFileReader(int fd, uint64_t nImageBytes) : BYTES(fd), CImageReader(*static_cast<BYTES*>(this), nImageBytes)
    {
    }
};

// OpenDiscImage (disc/DiscImage.h) over the file's bytes of the kind BYTES.
template <typename BYTES>
CDiscImage* OpenImageFileReader(const CString& strPath, CImageSystems& systems, ImageFault& fault, DWORD& dwError)
{
    systems = CImageSystems();
    uint64_t nSize = 0;
    int fd = -1;
    dwError = OpenImageFile(strPath, fd, nSize);
    if (dwError != 0) {
        fault = kImageUnopenable;
        return nullptr;
    }
    CImageFileReader<BYTES>* pImage = new CImageFileReader<BYTES>(fd, nSize);
    fault = pImage->Open();
    systems = pImage->GetSystems();
    if (fault != kImageReadable) {
        delete pImage;
        return nullptr;
    }
    return pImage;
}
