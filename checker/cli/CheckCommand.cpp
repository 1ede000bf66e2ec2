#include "CheckCommand.h"

#include "disc/DiscAccess.h"
#include "disc/ScanDisc.h"
#include "findings/DiscCheck.h"
#include "ImageCheck.h"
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

void WriteCheckReport(const CCheckOptions& options, const CDiscReport& report)
{
    CConsoleSink sink;
    if (options.bJson)
        WriteJsonReport(report, sink);
    else
        WriteTextReport(options.strDisc, report, sink);
    sink.Flush();
}

int GetCheckStatus(const CCheckOptions& options, const CDiscReport& report)
{
    bool bFailed = report.CountFindings(kError) > 0 || (options.bStrict && report.CountFindings(kWarning) > 0);
    return bFailed ? kExitErrors : kExitClean;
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
               options.strMedia.IsEmpty() ? nullptr : FindMedium(options.strMedia)},
              report);
    WriteCheckReport(options, report);
    return GetCheckStatus(options, report);
}
