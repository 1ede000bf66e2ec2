#include "CheckCommand.h"

#include "disc/DiscAccess.h"
#include "disc/DiscName.h"
#include "disc/ScanDisc.h"
#include "DiscWrite.h"
#include "findings/DiscCheck.h"
#include "fix/FixPlan.h"
#include "ImageCheck.h"
#include "Commands.h"
#include "paths/PathHelpers.h"
#include "report/Console.h"
#include "report/ConsoleSink.h"
#include "report/TextFormat.h"
#include "report/Utf8Sink.h"
#include "settings/SettingsFile.h"

#include <string.h>
#include "Utf8.h"

namespace {

// The disc's files on this machine, below the folder that was checked
// (its path as the file functions take it).
class CMachineDiscFiles : public CDiscFiles, public CSettingsReader {
public:
    explicit CMachineDiscFiles(const CString& strDiscPath) : m_strDisc(strDiscPath) {}

    DWORD ReadPart(const CDiscNode* pFile, uint64_t nOffset, BYTE* pBuffer, size_t nBytes, size_t& nRead,
                   uint64_t& nFileSize) override
    {
        return ReadFilePart(GetMachinePath(pFile), nOffset, pBuffer, nBytes, nRead, nFileSize);
    }

    // A folder of the settings file's name is refused as the menu's own read
    // refuses it.
    DWORD ReadSettings(const CDiscNode* pSettings, CArray<BYTE>& bytes) override
    {
        return ReadSettingsBytes(GetMachinePath(pSettings), bytes);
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

}  // namespace

int LoadDisc(const CString& strDisc, CString& strDiscPath, CDiscTree& disc)
{
    strDiscPath = GetAccessPath(strDisc);
    PathKind kind = GetPathKind(strDiscPath);
    if (kind != kPathFolder) {
        WriteErrorLine(QuoteVisibly(strDisc) +
                       (kind == kPathMissing ? " does not exist." : " is a file, not a disc folder."));
        return kExitUsage;
    }
    DWORD dwError = ScanDisc(strDiscPath, disc);
    if (dwError != 0) {
        WriteErrorLine("the folder " + QuoteVisibly(strDisc) + " cannot be read (" +
                       DescribeSystemError(dwError) + u").");
        return kExitErrors;
    }
    return kExitClean;
}

int LoadDiscSettings(const CString& strDisc, const CString& strMenuName, CLoadedDisc& loaded)
{
    int nExit = LoadDisc(strDisc, loaded.strDiscPath, loaded.disc);
    loaded.strSettingsName = GetSettingsPath(strMenuName);
    loaded.pSettings = loaded.disc.FindChild(loaded.disc.GetRoot(), loaded.strSettingsName);
    return nExit;
}

void CheckLoadedDisc(const CCheckOptions& options, const CDiscTree& disc, CDiscFiles& files,
                     CSettingsReader& settings, const CImageInput* pImage, CDiscReport& report)
{
    CCheckInput input(disc, files, options.strMenuName);
    // No medium has an empty name: without --media there is none.
    input.pMedium = FindMedium(options.strMedia);
    // The label is compared with a folder's name only: an image file's name
    // is no disc's name, and the image carries the label it was made with.
    if (pImage == nullptr)
        input.strFolderName = GetDiscFolderName(options.strDisc);
    CArray<BYTE> bytes;
    if (input.pSettings != nullptr) {
        input.dwSettingsError = settings.ReadSettings(input.pSettings, bytes);
        input.state = input.dwSettingsError == 0 ? kSettingsRead : kSettingsUnreadable;
        input.pSettingsBytes = bytes.GetData();
        input.nSettingsBytes = size_t(bytes.GetSize());
    }
    CheckDisc(input, report);
    if (pImage != nullptr)
        FindImageFaults(disc, *pImage, report);
    PlanFixes(input.pSettingsBytes, input.nSettingsBytes, report);
}

void CheckFolderWithSettings(const CCheckOptions& options, const CDiscTree& disc, const CString& strDiscPath,
                             const CArray<BYTE>& settingsBytes, CDiscReport& report)
{
    // The settings file's bytes as given.
    class CGivenSettings : public CSettingsReader {
    public:
        explicit CGivenSettings(const CArray<BYTE>& bytes) : m_bytes(bytes) {}
        DWORD ReadSettings(const CDiscNode*, CArray<BYTE>& bytes) override
        {
            if (!bytes.SetSize(m_bytes.GetSize()))
                return ERROR_NOT_ENOUGH_MEMORY;
            if (m_bytes.GetSize() > 0)
                memcpy(bytes.GetData(), m_bytes.GetData(), size_t(m_bytes.GetSize()));
            return 0;
        }

    private:
        const CArray<BYTE>& m_bytes;
    };
    CMachineDiscFiles files(strDiscPath);
    CGivenSettings settings(settingsBytes);
    CheckLoadedDisc(options, disc, files, settings, nullptr, report);
}

int WriteReportPage(const CString& strDisc, const CDiscReport& report, const CString& strPage)
{
    CUtf8Sink page;
    WriteHtmlReport(strDisc, report, page);
    return WriteTarget(CTarget{strPage, GetAccessPath(strPage)}, page.GetBytes());
}

int FinishCheck(const CCheckOptions& options, const CDiscReport& report)
{
    CConsoleSink sink;
    if (options.bJson)
        WriteJsonReport(options.strDisc, report, sink);
    else
        WriteTextReport(options.strDisc, report, sink);
    sink.Flush();
    if (!options.strHtml.IsEmpty() && WriteReportPage(options.strDisc, report, options.strHtml) != kExitClean)
        return kExitErrors;
    bool bFailed = report.CountFindings(kError) > 0 || (options.bStrict && report.CountFindings(kWarning) > 0);
    return bFailed ? kExitErrors : kExitClean;
}

int CheckFolder(const CCheckOptions& options, CDiscReport& report)
{
    CDiscTree disc;
    CString strDiscPath;
    int nExit = LoadDisc(options.strDisc, strDiscPath, disc);
    if (nExit != kExitClean)
        return nExit;
    CMachineDiscFiles files(strDiscPath);
    CheckLoadedDisc(options, disc, files, files, nullptr, report);
    return kExitClean;
}

int RunCheck(const CCheckOptions& options)
{
    if (GetPathKind(GetAccessPath(options.strDisc)) == kPathFile)
        return RunImageCheck(options);
    CDiscReport report;
    int nExit = CheckFolder(options, report);
    return nExit != kExitClean ? nExit : FinishCheck(options, report);
}

int RunCheckAfterWriting(const CCheckOptions& options)
{
    if (!options.bJson)
        WriteOutput(u"\n");
    return RunCheck(options);
}
