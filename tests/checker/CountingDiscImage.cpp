// pagecheck with a disc-image seam that counts the bytes it reads of the
// image, and tells them on the standard error when the check is done:
// "image bytes read: N". The large-image test shows with it that a check
// reads the folders and the files at the top, never the documents.
#include "cli/Commands.h"
#include "disc/DiscImage.h"
#include "disc/Numbers.h"
#include "native/Arguments.h"
#include "native/ImageFileReader.h"
#include "report/Console.h"

namespace {

uint64_t g_nBytesRead = 0;

class CCountingBytes : public CImageFileBytes {
public:
    explicit CCountingBytes(int fd) : CImageFileBytes(fd) {}

    bool ReadImage(uint64_t nOffset, BYTE* pBuffer, size_t nBytes) override
    {
        g_nBytesRead += nBytes;
        return CImageFileBytes::ReadImage(nOffset, pBuffer, nBytes);
    }
};

}  // namespace

CDiscImage* OpenDiscImage(const CString& strPath, CImageSystems& systems, ImageFault& fault, DWORD& dwError)
{
    return OpenImageFileReader<CCountingBytes>(strPath, systems, fault, dwError);
}

int main(int argc, char** argv)
{
    CStringArray astrArgs;
    ConvertArguments(argc, argv, astrArgs);
    int nExit = RunPagecheck(astrArgs);
    WriteErrorOutput(u"image bytes read: " + FormatNumber((long long)g_nBytesRead) + u"\n");
    return nExit;
}
