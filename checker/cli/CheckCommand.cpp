#include "CheckCommand.h"

#include "disc/DiscAccess.h"
#include "disc/DiscImage.h"
#include "disc/ScanDisc.h"
#include "findings/DiscCheck.h"
#include "Pagecheck.h"
#include "paths/PathHelpers.h"
#include "report/Console.h"
#include "report/ConsoleSink.h"
#include "report/TextFormat.h"
#include "settings/SettingsFile.h"

namespace {

// The disc's files on this machine, below the folder that was checked.
class CMachineDiscFiles : public CDiscFiles {
public:
    explicit CMachineDiscFiles(const CString& strDisc) : m_strDisc(strDisc) {}

    bool ReadPart(const CDiscNode* pFile, uint64_t nOffset, BYTE* pBuffer, size_t nBytes, size_t& nRead,
                  uint64_t& nFileSize) override
    {
        return ReadFilePart(GetMachinePath(pFile), nOffset, pBuffer, nBytes, nRead, nFileSize);
    }

private:
    // A loop, not recursion: a deep file costs heap, not stack.
    CString GetMachinePath(const CDiscNode* pNode) const
    {
        CArray<const CDiscNode*> aNodes;
        for (; pNode->pParent != nullptr; pNode = pNode->pParent)
            aNodes.Add(pNode);
        CString strPath = m_strDisc;
        while (!aNodes.IsEmpty())
            strPath = JoinPath(strPath, aNodes.RemoveLast()->strName);
        return strPath;
    }

    CString m_strDisc;
};

// The settings file's whole bytes, read from the image.
bool ReadImageSettings(CDiscImage& image, const CDiscNode* pSettings, CArray<BYTE>& bytes)
{
    // Lengths from here on are 32-bit signed counts, as for a settings file in a folder.
    const uint64_t kMaxSettingsLength = 0x7FFFFFFF;
    if (pSettings->bFolder || pSettings->nSize > kMaxSettingsLength)
        return false;
    // An empty file still gets a block, so that the bytes are never null.
    if (!bytes.SetSize(pSettings->nSize != 0 ? INT_PTR(pSettings->nSize) : 1))
        return false;
    size_t nRead = 0;
    uint64_t nFileSize = 0;
    if (!image.ReadPart(pSettings, 0, bytes.GetData(), size_t(pSettings->nSize), nRead, nFileSize))
        return false;
    bytes.SetSize(INT_PTR(nRead));
    return true;
}

CString DescribeImageFault(ImageFault fault, const CImageSystems& systems)
{
    switch (fault) {
    case kImageUnopenable:
        return u" cannot be read.";
    case kImageEmpty:
        return u" is empty, not a disc image.";
    case kImageUnknown:
        return u" is neither an ISO 9660 nor a UDF disc image, or is cut short before its volume descriptors.";
    case kImageCutShort:
        return u" is a disc image cut short: its file system spans " + FormatNumber((long long)systems.nVolumeBytes) +
               u" bytes, the file has " + FormatNumber((long long)systems.nImageBytes) + u". Copy or make it again.";
    default:
        return u" is a file, not a disc folder. To check a disc image, mount it (on Windows 8 and later, "
               u"double-click it) and check its drive, such as Pagecheck E:, which reads exactly what Windows reads.";
    }
}

// Reads the tree Windows reads from the image into the disc, and what the
// check of an image needs besides. Returns kExitClean, or kExitUsage after
// telling the user why the image cannot be read.
int LoadImage(const CString& strImage, CDiscImage*& pImage, CDiscTree& disc, CDiscTree& joliet, CImageInput& input)
{
    ImageFault fault = kImageReadable;
    pImage = OpenDiscImage(strImage, input.systems, fault);
    if (pImage == nullptr) {
        WriteErrorOutput(u"Pagecheck: " + QuoteVisibly(strImage) + DescribeImageFault(fault, input.systems) + u"\n");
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
        WriteErrorOutput(u"Pagecheck: the disc image " + QuoteVisibly(strImage) + u" is damaged: " + strProblem +
                         u".\n");
        return kExitUsage;
    }
    return kExitClean;
}

void WriteReport(const CCheckOptions& options, const CDiscReport& report)
{
    CConsoleSink sink;
    if (options.bJson)
        WriteJsonReport(report, sink);
    else
        WriteTextReport(options.strDisc, report, sink);
    sink.Flush();
}

int GetExitStatus(const CCheckOptions& options, const CDiscReport& report)
{
    bool bFailed = report.CountFindings(kError) > 0 || (options.bStrict && report.CountFindings(kWarning) > 0);
    return bFailed ? kExitErrors : kExitClean;
}

// Checks the disc image file on this machine.
int RunImageCheck(const CCheckOptions& options)
{
    CDiscTree disc, joliet;
    CImageInput image{CImageSystems(), nullptr, CString(), CString()};
    CDiscImage* pImage = nullptr;
    int nExit = LoadImage(options.strDisc, pImage, disc, joliet, image);
    if (nExit != kExitClean)
        return nExit;

    const CDiscNode* pSettings = disc.FindChild(disc.GetRoot(), GetSettingsPath(options.strMenuName));
    CArray<BYTE> bytes;
    SettingsState state = kSettingsMissing;
    if (pSettings != nullptr)
        state = ReadImageSettings(*pImage, pSettings, bytes) ? kSettingsRead : kSettingsUnreadable;
    CDiscReport report;
    CheckDisc({disc, *pImage, options.strMenuName, state, bytes.GetData(), size_t(bytes.GetSize()),
               options.strMedia.IsEmpty() ? nullptr : FindMedium(options.strMedia), &image},
              report);
    delete pImage;
    WriteReport(options, report);
    return GetExitStatus(options, report);
}

}  // namespace

int LoadDisc(const CString& strDisc, CDiscTree& disc)
{
    PathKind kind = GetPathKind(strDisc);
    if (kind != kPathFolder) {
        WriteErrorOutput(u"Pagecheck: " + QuoteVisibly(strDisc) +
                         (kind == kPathMissing ? u" does not exist.\n" : u" is a file, not a disc folder.\n"));
        return kExitUsage;
    }
    if (!ScanDisc(strDisc, disc)) {
        WriteErrorOutput(u"Pagecheck: the folder " + QuoteVisibly(strDisc) + u" cannot be read.\n");
        return kExitErrors;
    }
    return kExitClean;
}

int RunCheck(const CCheckOptions& options)
{
    if (GetPathKind(options.strDisc) == kPathFile)
        return RunImageCheck(options);
    CDiscTree disc;
    int nExit = LoadDisc(options.strDisc, disc);
    if (nExit != kExitClean)
        return nExit;

    const CDiscNode* pSettings = disc.FindChild(disc.GetRoot(), GetSettingsPath(options.strMenuName));
    CArray<BYTE> bytes;
    SettingsState state = kSettingsMissing;
    if (pSettings != nullptr)
        state = !pSettings->bFolder && ReadSettingsBytes(JoinPath(options.strDisc, pSettings->strName), bytes)
                    ? kSettingsRead
                    : kSettingsUnreadable;
    CDiscReport report;
    CMachineDiscFiles files(options.strDisc);
    CheckDisc({disc, files, options.strMenuName, state, bytes.GetData(), size_t(bytes.GetSize()),
               options.strMedia.IsEmpty() ? nullptr : FindMedium(options.strMedia), nullptr},
              report);
    WriteReport(options, report);
    return GetExitStatus(options, report);
}
