#include "FixCommand.h"

#include "CheckCommand.h"
#include "DiscWrite.h"
#include "disc/DiscAccess.h"
#include "disc/DiscNames.h"
#include "fix/FixPlan.h"
#include "Pagecheck.h"
#include "paths/PathHelpers.h"
#include "report/Console.h"
#include "report/Reports.h"
#include "report/TextFormat.h"
#include "settings/SettingsFile.h"
#include "Utf8.h"

namespace {

// Tells each edit with the finding it clears, or with bLeft each finding
// that no edit of the settings clears, with its advice. Returns how many
// findings it told.
INT_PTR TellFindings(const CDiscReport& report, bool bLeft)
{
    INT_PTR nTold = 0;
    CArray<INT_PTR> aOrder;
    OrderFindings(report, aOrder);
    for (INT_PTR i = 0; i < aOrder.GetSize(); ++i) {
        const CFinding& finding = report.findings[aOrder[i]];
        if (finding.edits.IsEmpty() != bLeft)
            continue;
        WriteOutput(bLeft ? "Left to you: " + NameFinding(finding) + u"\n    " + finding.strMessage + u"\n"
                          : u"Fixes " + NameFinding(finding) + u": " + DescribeFix(finding, report) + u".\n");
        ++nTold;
    }
    return nTold;
}

}  // namespace

int RunFix(const CFixOptions& options)
{
    CDiscTree disc;
    CString strDiscPath;
    int nExit = LoadDisc(options.strDisc, strDiscPath, disc);
    if (nExit != kExitClean)
        return nExit;
    CString strSettingsName = GetSettingsPath(options.strMenuName);
    const CDiscNode* pSettings = disc.FindChild(disc.GetRoot(), strSettingsName);
    if (pSettings == nullptr || pSettings->bFolder) {
        WriteErrorOutput("Pagecheck: there is no settings file " + QuoteVisibly(JoinPath(options.strDisc, strSettingsName)) +
                         " to fix; Pagecheck init writes one from the documents.\n");
        return kExitErrors;
    }
    CTarget target = MakeTarget(options.strDisc, strDiscPath, pSettings->strName);
    CArray<BYTE> oldBytes;
    if (!ReadSettingsBytes(target.strAccess, oldBytes)) {
        WriteErrorOutput("Pagecheck: " + QuoteVisibly(target.strShown) + " cannot be read; it was left as it was.\n");
        return kExitErrors;
    }

    CCheckOptions check{};
    check.strDisc = options.strDisc;
    check.strMenuName = options.strMenuName;
    CDiscReport report;
    CheckFolderWithSettings(check, disc, strDiscPath, oldBytes, report);
    // A file in another code page is converted first and checked again as
    // UTF-8, so that the other edits concern the names as they were meant.
    const CArray<BYTE>* pBytes = &oldBytes;
    CArray<BYTE> converted;
    CDiscReport convertedReport;
    INT_PTR nFixed = 0;
    if (FindEdit(report, kEditConvert) != nullptr) {
        ConvertFromWindows1251(oldBytes.GetData(), size_t(oldBytes.GetSize()), converted);
        nFixed += TellFindings(report, false);
        CheckFolderWithSettings(check, disc, strDiscPath, converted, convertedReport);
        pBytes = &converted;
    }
    const CDiscReport& final = pBytes == &converted ? convertedReport : report;
    nFixed += TellFindings(final, false);
    TellFindings(final, true);

    CSettingsText tokens, fixed;
    if (!SplitSettings(pBytes->GetData(), size_t(pBytes->GetSize()), tokens) ||
        tokens.astrEntries.GetSize() != final.astrEntries.GetSize()) {
        WriteErrorOutput("Pagecheck: " + QuoteVisibly(target.strShown) + " cannot be read; it was left as it was.\n");
        return kExitErrors;
    }
    if (nFixed == 0) {
        WriteOutput("Nothing to fix: " + QuoteVisibly(target.strShown) + " was left as it was.\n");
    } else if (options.bDryRun) {
        WriteOutput(u"Dry run: nothing written.\n");
    } else {
        ApplyFixes(final, tokens, fixed);
        if (!ReplaceSettings(target, &oldBytes, fixed))
            return kExitErrors;
        WriteOutput(u"Wrote " + QuoteVisibly(target.strShown) + u" with " + FormatNumber(fixed.astrEntries.GetSize()) +
                    " documents; " + DescribeBackup(target) + u".\n");
    }
    if (options.bDryRun)
        return kExitClean;
    WriteOutput(u"\n");
    return RunCheck(check);
}
