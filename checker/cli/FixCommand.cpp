// The fix command: the edits that the check's findings advise, told, then written.
#include "FixCommand.h"

#include "CheckCommand.h"
#include "LoadedCheck.h"
#include "DiscWrite.h"
#include "disc/DiscAccess.h"
#include "disc/DiscNames.h"
#include "findings/InitAdvice.h"
#include "fix/FixPlan.h"
#include "Commands.h"
#include "paths/PathHelpers.h"
#include "report/Console.h"
#include "report/FixWords.h"
#include "report/Reports.h"
#include "report/TextFormat.h"
#include "settings/SettingsFile.h"
#include "Utf8.h"

namespace {

// Which findings TellFindings tells.
enum FindingsTold {
    kTellByteFixes,  // those that an edit of the bytes clears (IsByteEdit)
    kTellFixes,      // those that an edit of the settings clears
    kTellPageFixes,  // those that writing the page menu clears (IsPageEdit)
    kTellLeft,       // those that no edit clears, with their advice
};

bool HasByteEdit(const CFinding& finding)
{
    for (INT_PTR i = 0; i < finding.edits.GetSize(); ++i) {
        if (IsByteEdit(finding.edits[i].kind))
            return true;
    }
    return false;
}

// True when the finding concerns entries and the edits remove them all,
// which clears it too (aRemoved: by entry number).
bool IsAboutRemovedEntries(const CFinding& finding, const CArray<bool>& aRemoved)
{
    if (finding.iEntry <= 0 || !aRemoved[finding.iEntry])
        return false;
    for (INT_PTR i = 0; i < finding.entries.GetSize(); ++i) {
        if (!aRemoved[finding.entries[i].iEntry])
            return false;
    }
    return true;
}

// Tells each edit with the finding it clears, or each finding left, as
// told says; a finding about entries that the edits remove is not left.
// Returns how many findings it told.
INT_PTR TellFindings(const CDiscReport& report, FindingsTold told)
{
    CArray<bool> aRemoved;  // by entry number
    for (INT_PTR i = 0; i <= report.astrEntries.GetSize(); ++i)
        aRemoved.Add(false);
    for (INT_PTR i = 0; i < report.findings.GetSize(); ++i) {
        for (INT_PTR j = 0; j < report.findings[i].edits.GetSize(); ++j) {
            const CSettingsEdit& edit = report.findings[i].edits[j];
            if (edit.kind == kEditRemoveEntry)
                aRemoved[edit.iEntry] = true;
        }
    }
    INT_PTR nTold = 0;
    CArray<INT_PTR> aOrder;
    OrderFindings(report, aOrder);
    for (INT_PTR i = 0; i < aOrder.GetSize(); ++i) {
        const CFinding& finding = report.findings[aOrder[i]];
        bool bPage = !finding.edits.IsEmpty() && IsPageEdit(finding.edits[0].kind);
        bool bTold = told == kTellLeft        ? finding.edits.IsEmpty() && !IsAboutRemovedEntries(finding, aRemoved)
                     : told == kTellFixes     ? !finding.edits.IsEmpty() && !bPage
                     : told == kTellPageFixes ? bPage
                                              : HasByteEdit(finding);
        if (!bTold)
            continue;
        WriteOutput(told == kTellLeft
                        ? "Left to you: " + NameFinding(finding) + u"\n    " + finding.strMessage + u"\n"
                        : u"Fixes " + NameFinding(finding) + u": " + DescribeFix(finding, report) + u".\n");
        ++nTold;
    }
    return nTold;
}

// True when a finding's edits write the page menu anew.
bool FindPageFix(const CDiscReport& report)
{
    for (INT_PTR i = 0; i < report.findings.GetSize(); ++i) {
        const CFinding& finding = report.findings[i];
        if (!finding.edits.IsEmpty() && IsPageEdit(finding.edits[0].kind))
            return true;
    }
    return false;
}

}  // namespace

int PlanFix(const CFixOptions& options, const CLoadedDisc& loaded, bool bTellLeft, CFixPlan& plan)
{
    const CDiscNode* pSettings = loaded.pSettings;
    if (pSettings == nullptr || pSettings->bFolder) {
        WriteErrorLine("there is no settings file " +
                       QuoteVisibly(JoinPath(options.strDisc, loaded.strSettingsName)) +
                       " to fix; " + ComposeInitCommand(CString(), options.strMenuName, nullptr) +
                       " writes one from the documents.");
        return kExitErrors;
    }
    plan.target = MakeTarget(options.strDisc, loaded.strDiscPath, pSettings->strName);
    DWORD dwError = ReadSettingsBytes(plan.target.strAccess, plan.oldBytes);
    if (dwError != 0)
        return RefuseUnreadableTarget(plan.target, dwError);

    CDiscReport report;
    CheckFolderWithSettings(options, loaded.disc, loaded.strDiscPath, plan.oldBytes, report);
    // A file in another code page, or with broken characters, is mended
    // first and checked again, so that the other edits concern the names as
    // they were meant; the edits of its bytes are told from the first check.
    CArray<BYTE> mended;
    CDiscReport mendedReport;
    plan.nFixed = 0;
    bool bMended = MendSettingsBytes(report, plan.oldBytes.GetData(), size_t(plan.oldBytes.GetSize()), mended);
    if (bMended) {
        plan.nFixed += TellFindings(report, kTellByteFixes);
        CheckFolderWithSettings(options, loaded.disc, loaded.strDiscPath, mended, mendedReport);
    }
    const CDiscReport& final = bMended ? mendedReport : report;
    plan.nFixed += TellFindings(final, kTellFixes);
    bool bPageStale = FindPageFix(final);
    if (bTellLeft) {
        TellFindings(final, kTellPageFixes);
        TellFindings(final, kTellLeft);
    }
    // The edits apply to the tokens the check read, whose entry numbers
    // they carry. Only memory running out keeps the check of mended bytes
    // from reading them; the first check's edits need them read.
    if (plan.nFixed > 0 && !final.bSettingsRead) {
        WriteErrorLine(QuoteVisibly(plan.target.strShown) + " cannot be fixed: memory ran out; it was left as it was.");
        return kExitErrors;
    }
    if (plan.nFixed > 0)
        ApplyFixes(final, plan.fixed);
    plan.bWritePage = bPageStale || (plan.nFixed > 0 && HasPageMenu(loaded.disc));
    if (plan.bWritePage) {
        CArray<BYTE> fixedBytes;
        if (plan.nFixed > 0)
            EncodeSettings(plan.fixed, fixedBytes);
        PlanPageMenu(options.strDisc, loaded.strDiscPath, loaded.disc, plan.nFixed > 0 ? fixedBytes : plan.oldBytes,
                     options.strMenuName, plan.pageMenu);
    }
    return kExitClean;
}

int WriteFix(const CFixPlan& plan, bool bKeepOld)
{
    int nExit = plan.nFixed > 0 ? ReplaceSettings(plan.target, bKeepOld ? &plan.oldBytes : nullptr, plan.fixed)
                                : kExitClean;
    if (nExit == kExitClean && plan.nFixed > 0)
        WriteOutput(DescribeWrittenSettings(plan.target, plan.fixed.astrEntries.GetSize()) + u"; " +
                    DescribeBackup(plan.target) + u".\n");
    if (nExit != kExitClean || !plan.bWritePage)
        return nExit;
    CString strTold;
    nExit = WritePageMenuFile(plan.pageMenu, strTold);
    WriteOutput(strTold);
    return nExit;
}

int RunFix(const CFixOptions& options)
{
    CLoadedDisc loaded;
    CFixPlan plan;
    int nExit = LoadDiscSettings(options.strDisc, options.strMenuName, loaded);
    if (nExit == kExitClean)
        nExit = PlanFix(options, loaded, true, plan);
    if (nExit != kExitClean)
        return nExit;
    if (plan.nFixed == 0 && !plan.bWritePage)
        WriteOutput("Nothing to fix: " + QuoteVisibly(plan.target.strShown) + " was left as it was.\n");
    else if (options.bDryRun)
        WriteOutput(kDryRunLine);
    else
        nExit = WriteFix(plan, true);
    if (nExit != kExitClean || options.bDryRun)
        return nExit;
    return RunCheckAfterWriting(options, loaded);
}
