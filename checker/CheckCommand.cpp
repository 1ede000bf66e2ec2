#include "CheckCommand.h"

#include "app/paths/PathHelpers.h"
#include "app/settings/SettingsFile.h"
#include "Console.h"
#include "ConsoleSink.h"
#include "DiscAccess.h"
#include "DiscCheck.h"
#include "Pagecheck.h"
#include "ScanDisc.h"
#include "TextFormat.h"

#include <stdlib.h>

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

int RunCheck(const CCheckOptions& options)
{
    PathKind kind = GetPathKind(options.strDisc);
    if (kind != kPathFolder) {
        WriteErrorOutput(u"Pagecheck: " + QuoteVisibly(options.strDisc) +
                         (kind == kPathMissing ? u" does not exist.\n" : u" is a file, not a disc folder.\n"));
        return kExitUsage;
    }
    CDiscTree disc;
    if (!ScanDisc(options.strDisc, disc)) {
        WriteErrorOutput(u"Pagecheck: the folder " + QuoteVisibly(options.strDisc) + u" cannot be read.\n");
        return kExitErrors;
    }

    CDiscReport report;
    CString strSettingsName = ReplaceExtension(options.strMenuName, u"ini");
    const CDiscNode* pSettings = disc.FindChild(disc.GetRoot(), strSettingsName);
    size_t nBytes = 0;
    BYTE* pBytes = nullptr;
    SettingsState state = kSettingsMissing;
    if (pSettings != nullptr) {
        if (!pSettings->bFolder)
            pBytes = ReadSettingsBytes(JoinPath(options.strDisc, pSettings->strName), nBytes);
        state = pBytes != nullptr ? kSettingsRead : kSettingsUnreadable;
    }
    CMachineDiscFiles files(options.strDisc);
    CheckDisc(disc, files, options.strMenuName, state, pBytes, nBytes, report);
    free(pBytes);

    CConsoleSink sink;
    if (options.bJson)
        WriteJsonReport(report, sink);
    else
        WriteTextReport(options.strDisc, report, sink);
    sink.Flush();

    bool bFailed = report.CountFindings(kError) > 0 || (options.bStrict && report.CountFindings(kWarning) > 0);
    return bFailed ? kExitErrors : kExitClean;
}
