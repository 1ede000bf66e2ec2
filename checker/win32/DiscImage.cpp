// Windows reads a disc image itself once it is mounted, and the checker then
// reads the mounted drive like any disc folder: it reads no image here.
#include "disc/DiscImage.h"

CDiscImage* OpenDiscImage(const CString&, CImageSystems& systems, ImageFault& fault)
{
    systems = CImageSystems{0, false, false, false, false, 0, 0};
    fault = kImageNotReadHere;
    return nullptr;
}
