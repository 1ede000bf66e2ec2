// The disc images that the native checker reads: the image file's bytes on
// this machine and the reader over them.
#include "disc/DiscImage.h"

#include "ImageFileReader.h"

CDiscImage* OpenDiscImage(const CString& strPath, CImageSystems& systems, ImageFault& fault, DWORD& dwError)
{
    return OpenImageFileReader<CImageFileBytes>(strPath, systems, fault, dwError);
}
