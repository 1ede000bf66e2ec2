// pagecheck with a disc-image seam that counts the bytes it reads of the
// image, and tells them on the standard error when the check is done:
// "image bytes read: N". The large-image test shows with it that a check
// reads the folders and the files at the top, never the documents.
#include "cli/Pagecheck.h"
#include "disc/DiscImage.h"
#include "native/ImageFile.h"
#include "native/ImageReader.h"
#include "report/Console.h"
#include "report/TextFormat.h"
#include "Utf8.h"

#include <string.h>

namespace {

uint64_t g_nBytesRead = 0;

class CCountingImage : private CImageFileBytes, public CImageReader {
public:
    CCountingImage(int fd, uint64_t nImageBytes)
        : CImageFileBytes(fd), CImageReader(*static_cast<CImageBytes*>(this), nImageBytes)
    {
    }

private:
    bool ReadImage(uint64_t nOffset, BYTE* pBuffer, size_t nBytes) override
    {
        g_nBytesRead += nBytes;
        return CImageFileBytes::ReadImage(nOffset, pBuffer, nBytes);
    }
};

}  // namespace

CDiscImage* OpenDiscImage(const CString& strPath, CImageSystems& systems, ImageFault& fault)
{
    uint64_t nSize = 0;
    int fd = OpenImageFile(strPath, nSize);
    fault = fd < 0 ? kImageUnopenable : kImageReadable;
    CCountingImage* pImage = fd < 0 ? nullptr : new CCountingImage(fd, nSize);
    if (pImage != nullptr) {
        fault = pImage->Open();
        systems = pImage->GetSystems();
    }
    if (fault != kImageReadable) {
        delete pImage;
        return nullptr;
    }
    return pImage;
}

int main(int argc, char** argv)
{
    CStringArray astrArgs;
    for (int i = 1; i < argc; ++i) {
        CString strArg;
        ConvertUtf8ToUtf16(argv[i], int(strlen(argv[i])), strArg);
        astrArgs.Add(strArg);
    }
    int nExit = RunPagecheck(astrArgs);
    WriteErrorOutput(u"image bytes read: " + FormatNumber((long long)g_nBytesRead) + u"\n");
    return nExit;
}
