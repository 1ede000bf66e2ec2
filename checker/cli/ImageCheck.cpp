// The check of a disc image file, in the native checker: the tree Windows
// reads, read through the disc-image seam, checked like a disc folder, and
// what Windows makes of the image besides.
#include "ImageCheck.h"
#include "CheckCommand.h"
#include "LoadedCheck.h"

#include "disc/DiscAccess.h"
#include "disc/DiscImage.h"
#include "findings/ImageFindings.h"
#include "Commands.h"
#include "report/Console.h"
#include "report/TextFormat.h"
#include "settings/SettingsFile.h"
#include "Utf8.h"

#include <memory>

namespace {

// The settings file's whole bytes, read from the image as the menu reads
// them from a folder (ReadSettingsWhole).
class CImageSettings : public CSettingsReader {
public:
    explicit CImageSettings(CDiscImage& image) : m_image(image) {}

    DWORD ReadSettings(const CDiscNode* pSettings, CArray<BYTE>& bytes) override
    {
        // A folder of its name, which the menu reads as a file: Windows
        // refuses to open a folder so (CreateFileW without
        // FILE_FLAG_BACKUP_SEMANTICS gives ERROR_ACCESS_DENIED).
        if (pSettings->bFolder)
            return ERROR_ACCESS_DENIED;
        return ReadSettingsWhole(pSettings->nSize, bytes, [&](BYTE* pBuffer, DWORD nCount, DWORD& nRead) {
            size_t nCopied = 0;
            uint64_t nFileSize = 0;
            DWORD dwError = m_image.ReadPart(pSettings, 0, pBuffer, nCount, nCopied, nFileSize);
            nRead = DWORD(nCopied);
            return dwError;
        });
    }

private:
    CDiscImage& m_image;
};

CString DescribeImageFault(ImageFault fault, DWORD dwError, const CImageSystems& systems)
{
    switch (fault) {
    case kImageUnopenable:
        return " cannot be read (" + DescribeSystemError(dwError) + ").";
    case kImageEmpty:
        return " is empty, not a disc image.";
    case kImageCutShort:
        return " is a disc image cut short: its file system spans " + FormatNumber((long long)systems.nVolumeBytes) +
               " bytes, the file has " + FormatNumber((long long)systems.nImageBytes) + ". Copy or make it again.";
    default:
        return " is neither an ISO 9660 nor a UDF disc image, or is cut short before its volume descriptors.";
    }
}

// Opens the image and reads the tree Windows reads into the disc, and what
// the check of an image needs besides. Returns kExitClean with the image,
// the caller's, or kExitUsage after telling the user why it cannot be read.
int LoadImage(const CString& strImage, std::unique_ptr<CDiscImage>& pImage, CDiscTree& disc, CDiscTree& joliet,
              CImageInput& input)
{
    ImageFault fault = kImageReadable;
    DWORD dwError = 0;
    pImage.reset(OpenDiscImage(strImage, input.systems, fault, dwError));
    if (pImage == nullptr) {
        WriteErrorLine(QuoteVisibly(strImage) + DescribeImageFault(fault, dwError, input.systems));
        return kExitUsage;
    }
    const CImageSystems& systems = input.systems;
    ImageTree tree = ChooseWindowsTree(systems);
    CString strProblem;
    bool bRead = pImage->ReadTree(tree, disc, strProblem);
    // A bridge image's Joliet tree, for readers without UDF.
    if (bRead && tree == kTreeUdf && systems.bJoliet) {
        bRead = pImage->ReadTree(kTreeJoliet, joliet, strProblem);
        input.pJoliet = &joliet;
    }
    if (bRead && tree == kTreeIso9660)
        pImage->FindShortenedName(input.strRockRidgeName, input.strIso9660Name);
    if (!bRead) {
        WriteErrorLine("the disc image " + QuoteVisibly(strImage) + " cannot be read: " + strProblem +
                       u".");
        return kExitUsage;
    }
    return kExitClean;
}

}  // namespace

int RunImageCheck(const CCheckOptions& options)
{
    CDiscTree disc, joliet;
    CImageInput image{};
    std::unique_ptr<CDiscImage> pImage;
    int nExit = LoadImage(options.strDisc, pImage, disc, joliet, image);
    if (nExit != kExitClean)
        return nExit;

    CImageSettings settings(*pImage);
    CDiscReport report;
    report.bImage = true;
    report.image = image.systems;
    CheckLoadedDisc(options, disc, *pImage, settings, &image, report);
    return FinishCheck(options, report);
}
