// The guided run of a dropped folder: each offer planned, asked, written, then the check in the window and
// as a page.
#include "GuidedRun.h"

#include "GuidePlatform.h"
#include "GuidedReport.h"
#include "cli/CheckCommand.h"
#include "cli/LoadedCheck.h"
#include "cli/DiscWrite.h"
#include "cli/FixCommand.h"
#include "cli/InitCommand.h"
#include "cli/PageMenuFile.h"
#include "cli/Commands.h"
#include "disc/AutorunFile.h"
#include "disc/DiscAccess.h"
#include "disc/DiscName.h"
#include "disc/DiscNames.h"
#include "disc/DocumentTypes.h"
#include "init/AutorunDraft.h"
#include "init/ListedDocuments.h"
#include "paths/PathHelpers.h"
#include "report/Console.h"
#include "report/ConsoleSink.h"
#include "report/TextFormat.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsText.h"
#include "Utf8.h"

#include <string.h>

namespace {

// What came of an offer to write the settings or the autorun label.
enum OfferResult {
    kDeclined,  // nothing was to be written, or the user said No, or the write failed
    kWritten,
    kOutdated,  // the file asked about changed while the question was open: nothing was written
};

// Whether the settings file (or autorun.inf) is as it was when the
// question was asked: still missing (pOldBytes null), or holding the same
// bytes. It is read again just before the write, since another program
// (Notepad) may have saved it while the box was open: writing then would
// lose that edit, and the backup would hold the older file. Tells the user
// when it changed.
bool IsSettingsUnchanged(const CString& strAccess, const CArray<BYTE>* pOldBytes)
{
    CArray<BYTE> bytes;
    bool bUnchanged = pOldBytes == nullptr
                          ? GetPathKind(strAccess) == kPathMissing
                          : ReadSettingsBytes(strAccess, bytes) == 0 && bytes.GetSize() == pOldBytes->GetSize() &&
                                memcmp(bytes.GetData(), pOldBytes->GetData(), size_t(bytes.GetSize())) == 0;
    if (!bUnchanged)
        WriteOutput(GetFileName(strAccess) + " changed while the question was open, so nothing was written. Drop "
                                             "the disc folder on Pagecheck again to go on with it as it is now.\n");
    return bUnchanged;
}

// The line of the window's report that tells the settings file written.
CString DescribeList(const CTarget& settings, INT_PTR nDocuments)
{
    return GetFileName(settings.strShown) + ", the menu's list of " +
           CountThings(nDocuments, u"document", u"documents");
}

// ...and the backup of the file as it was, which is not for the disc.
CString DescribeKeptList(const CTarget& settings)
{
    return GetFileName(GetBackupTarget(settings).strShown) +
           ", the list as it was before: delete it before you make the disc";
}

// The options every step shares: the disc and the menu program's name.
template <typename OPTIONS>
OPTIONS MakeOptions(const CString& strDisc)
{
    OPTIONS options{};
    options.strDisc = strDisc;
    options.strMenuName = kMenuProgramName;
    return options;
}

// A disc without settings: offers init's settings from the documents on the
// disc, and the autorun entry when there is none and the folder's name can
// be its label. The question counts the documents of init's plan and tells
// those it leaves out and why; the language asked for on Yes is the plan's.
OfferResult OfferSettings(const CString& strDisc, const CLoadedDisc& loaded, CStringArray& astrWritten)
{
    CInitOptions options = MakeOptions<CInitOptions>(strDisc);
    options.bAutorun = loaded.disc.FindChild(loaded.disc.GetRoot(), kAutorunName) == nullptr &&
                       !GetDiscFolderName(strDisc).IsEmpty();
    CInitPlan plan;
    if (PlanInit(options, loaded, plan) != kExitClean)
        return kDeclined;
    const CSettingsText& settings = plan.update.settings;
    INT_PTR nDocuments = settings.astrEntries.GetSize();
    // Settings without a document help nobody; the check says what is missing.
    if (nDocuments == 0)
        return kDeclined;
    CString strLeftOut = DescribeLeftOut(plan.update.leftOut);
    CString strQuestion = "Write " + GetSettingsPath(options.strMenuName) + u" from the " +
                          CountThings(nDocuments, u"document", u"documents") + u" in " +
                          GetDocumentFolderName(settings.strViewerType) +
                          (options.bAutorun ? ", and " + CString(kAutorunName) + u"?" : CString(u"?")) +
                          (strLeftOut.IsEmpty() ? CString() : u" " + strLeftOut);
    if (!AskYesNo(strQuestion)) {
        WriteOutput("Nothing written.\n\n");
        return kDeclined;
    }
    SetPlannedLanguage(options, loaded,
                       AskYesNo("Russian menu? No gives English") ? kRussianLanguage : kEnglishLanguage, plan);
    if (!IsSettingsUnchanged(plan.settings.strAccess, nullptr))
        return kOutdated;
    if (WriteInit(options, plan) != kExitClean)
        return kDeclined;
    astrWritten.Add(DescribeList(plan.settings, nDocuments));
    if (options.bAutorun)
        astrWritten.Add(plan.strAutorunName + ", which starts the menu and names the disc " +
                        QuoteVisibly(plan.strLabel));
    if (options.bAutorun)
        WriteOutput("The disc's name is the folder's name; the guide (publishing.html) tells how to change it.\n");
    WriteOutput(u"\n");
    return kWritten;
}

// A disc with settings: lists what init --update would change and writes it
// on Yes, the old file kept as the backup. Without the documents folder it
// says why nothing changes and asks nothing.
OfferResult OfferUpdate(const CString& strDisc, const CLoadedDisc& loaded, CStringArray& astrWritten)
{
    CInitOptions options = MakeOptions<CInitOptions>(strDisc);
    options.bUpdate = true;
    CInitPlan plan;
    if (PlanInit(options, loaded, plan) != kExitClean)
        return kDeclined;
    if (!plan.update.bChanged) {
        // Without the documents folder PlanInit has said why nothing
        // changes; the report follows a line apart.
        if (!plan.update.strMissingFolder.IsEmpty())
            WriteOutput(u"\n");
        return kDeclined;
    }
    CString strName = GetFileName(plan.settings.strShown);
    if (!AskYesNo("Update " + strName + "? The old one is kept as " + strName + u".bak.")) {
        WriteOutput(u"Nothing written.\n\n");
        return kDeclined;
    }
    if (!IsSettingsUnchanged(plan.settings.strAccess, &plan.oldBytes))
        return kOutdated;
    bool bWritten = WriteInit(options, plan) == kExitClean;
    WriteOutput(bWritten ? u"\n" : u"Nothing written.\n\n");
    if (!bWritten)
        return kDeclined;
    astrWritten.Add(DescribeList(plan.settings, plan.update.settings.astrEntries.GetSize()));
    astrWritten.Add(DescribeKeptList(plan.settings));
    return kWritten;
}

// Lists the edits of the settings that fix would make and makes them on Yes.
// After an update in the same run the backup keeps the file as it was
// before both.
OfferResult OfferFixes(const CString& strDisc, const CLoadedDisc& loaded, bool bUpdated, CStringArray& astrWritten)
{
    CFixOptions options = MakeOptions<CFixOptions>(strDisc);
    CFixPlan plan;
    if (PlanFix(options, loaded, false, plan) != kExitClean || plan.nFixed == 0)
        return kDeclined;
    CString strQuestion =
        plan.nFixed == 1 ? CString(u"Fix this entry?") : "Fix these " + FormatNumber(plan.nFixed) + " entries?";
    if (!AskYesNo(strQuestion)) {
        WriteOutput("Nothing written.\n\n");
        return kDeclined;
    }
    if (!IsSettingsUnchanged(plan.target.strAccess, &plan.oldBytes))
        return kOutdated;
    bool bWritten = WriteFix(plan, !bUpdated) == kExitClean;
    WriteOutput(u"\n");
    if (!bWritten)
        return kDeclined;
    // After an update the file is told once, as the update left it.
    if (!bUpdated) {
        astrWritten.Add(DescribeList(plan.target, plan.fixed.astrEntries.GetSize()));
        astrWritten.Add(DescribeKeptList(plan.target));
    }
    return kWritten;
}

// A disc whose autorun entry names it otherwise than its folder: offers the
// label that init writes for the folder (IsLabelOtherThanFolder), and on
// Yes changes that label alone (RelabelAutorun): the rest of autorun.inf
// keeps its bytes, and the settings are not touched. A file changed while
// the question was open is left as it is now.
OfferResult OfferFolderLabel(const CString& strDisc, const CLoadedDisc& loaded, CStringArray& astrWritten)
{
    const CDiscNode* pInf = loaded.disc.FindChild(loaded.disc.GetRoot(), kAutorunName);
    if (pInf == nullptr || pInf->bFolder)
        return kDeclined;
    CTarget target = MakeTarget(strDisc, loaded.strDiscPath, pInf->strName);
    CString strFolderName = GetDiscFolderName(strDisc);
    CArray<BYTE> oldBytes;
    CAutorunEntries entries;
    // Read whole, as the settings are; a file that Windows reads nothing
    // from has the check's own finding.
    if (ReadSettingsBytes(target.strAccess, oldBytes) != 0 ||
        ParseAutorunFile(oldBytes.GetData(), size_t(oldBytes.GetSize()), entries) != kAutorunRead ||
        !IsLabelOtherThanFolder(entries.strLabel, strFolderName))
        return kDeclined;
    CArray<char> relabelled;
    if (!RelabelAutorun(oldBytes.GetData(), size_t(oldBytes.GetSize()), strFolderName, relabelled)) {
        // The file as the disc spells its name.
        const CString& strInf = pInf->strName;
        WriteOutput(strInf + " names the disc " + QuoteVisibly(entries.strLabel) + " and its folder is named " +
                    QuoteVisibly(strFolderName) + u". " + strInf +
                    " holds letters that Pagecheck cannot read for sure, so the name is left to you: to name the disc "
                    "as its folder, change the line label= in " +
                    strInf + " with Notepad.\n\n");
        return kDeclined;
    }
    if (!AskYesNo("Name the disc " + QuoteVisibly(strFolderName) + ", as its folder? It is now " +
                  QuoteVisibly(entries.strLabel) + u".")) {
        WriteOutput("Nothing written.\n\n");
        return kDeclined;
    }
    if (!IsSettingsUnchanged(target.strAccess, &oldBytes))
        return kOutdated;
    if (WriteTarget(target, relabelled) != kExitClean) {
        WriteOutput(u"\n");
        return kDeclined;
    }
    WriteOutput(u"Wrote " + QuoteVisibly(target.strShown) + " with the label " + QuoteVisibly(strFolderName) +
                u".\n");
    astrWritten.Add(GetFileName(target.strShown) + ", which now names the disc " + QuoteVisibly(strFolderName));
    CString strShown = DescribeShownLabel(strFolderName);
    if (!strShown.IsEmpty())
        WriteOutput(strShown + " A shorter folder name gives one name everywhere.\n");
    WriteOutput(u"\n");
    return kWritten;
}

// The page menu for readers without Windows. It is asked for once: in the
// run that writes the disc's first settings (bFirstSettings), since a
// publisher who says No then is not asked again when the settings are on
// the disc. Once one is on the disc, a page that no longer shows the menu
// of the settings is written anew without asking. It is the last offer:
// the check that follows lists the disc's top again.
void OfferPageMenu(const CString& strDisc, const CLoadedDisc& loaded, bool bFirstSettings, CStringArray& astrWritten)
{
    CArray<BYTE> bytes;
    if (loaded.pSettings == nullptr ||
        ReadSettingsBytes(JoinPath(loaded.strDiscPath, loaded.pSettings->strName), bytes) != 0)
        return;
    bool bOnDisc = HasPageMenu(loaded.disc);
    if (!bOnDisc && !bFirstSettings)
        return;
    CPageMenuPlan plan;
    PlanPageMenu(strDisc, loaded.strDiscPath, loaded.disc, bytes, kMenuProgramName, plan);
    if (plan.bCurrent)
        return;
    if (!bOnDisc && !AskYesNo("Also write a menu page for readers without Windows?")) {
        WriteOutput("Nothing written.\n\n");
        return;
    }
    CString strTold;
    if (WritePageMenuFile(plan, strTold) == kExitClean)
        astrWritten.Add(GetFileName(plan.page.strShown) + ", the menu as a page for readers without Windows");
    WriteOutput(strTold + u"\n");
}

// Checks the disc read into memory, its top listed again since a disc can
// go while a question is open, its report in the window (WriteGuidedReport) and as a
// page in the user's temporary folder, named after the disc folder and
// replaced each time, which the browser then shows. A page that this run
// did not write is never opened: a page of that name can be an older one,
// of this disc or of another. Returns the check's exit status, kExitErrors
// also when the page cannot be written, as the command line's --html.
int CheckWithPage(const CString& strDisc, CLoadedDisc& loaded, const CStringArray& astrWritten)
{
    int nExit = ReloadDiscTop(strDisc, loaded);
    if (nExit != kExitClean) {
        // ReloadDiscTop has told why the disc cannot be read.
        WriteOutput(u"There is no report, so no page was written or opened.\n");
        return nExit;
    }
    CDiscReport report;
    CheckLoadedFolder(MakeOptions<CCheckOptions>(strDisc), loaded, report);
    {
        CConsoleSink sink;
        WriteGuidedReport(astrWritten, report, sink);
    }
    bool bFailed = report.CountFindings(kError) > 0;
    CString strFolder;
    DWORD dwError = MakePageFolder(strFolder);
    if (dwError != 0) {
        WriteOutput("\nThe page of this report could not be written, since the folder " + QuoteVisibly(strFolder) +
                    " cannot be made (" + DescribeSystemError(dwError) + "). No page was opened.\n");
        return kExitErrors;
    }
    CString strName = GetDiscFolderName(strDisc);
    CString strPage = JoinPath(strFolder, (strName.IsEmpty() ? CString(u"Disc") : strName) + u".html");
    WriteOutput(u"\n");
    if (WriteReportPage(strDisc, report, strPage) != kExitClean) {
        // It has told why the page cannot be written, and that one there before is left.
        WriteOutput(u"No page was opened.\n");
        return kExitErrors;
    }
    WriteOutput((OpenPage(strPage) ? "The whole report is open in your browser as a page, to print or to mail: "
                                   : "The whole report is a page, to open in your browser, to print or to mail: ") +
                QuoteVisibly(strPage) + u"\n");
    return bFailed ? kExitErrors : kExitClean;
}

// Whether the disc's settings file is a file (a folder of that name is
// the check's finding).
bool HasSettingsFile(const CLoadedDisc& loaded)
{
    return loaded.pSettings != nullptr && !loaded.pSettings->bFolder;
}

// Whether the run goes on after an offer, the disc in memory brought up to
// date after a write (ReloadDiscTop): not after a change made meanwhile,
// since what the run told and asked was about the file as it was, nor when
// the disc can no longer be read, which ReloadDiscTop has told.
bool GoesOn(const CString& strDisc, OfferResult offer, CLoadedDisc& loaded)
{
    return offer != kOutdated && (offer != kWritten || ReloadDiscTop(strDisc, loaded) == kExitClean);
}

}  // namespace

int RunGuided(const CString& strDisc)
{
    WrapConsoleOutput();
    WriteOutput("The disc folder " + QuoteVisibly(strDisc) + u"\n\n");
    CLoadedDisc loaded;
    int nExit = LoadDiscSettings(strDisc, kMenuProgramName, loaded);
    if (nExit != kExitClean)
        return FinishOutput(nExit);
    CStringArray astrWritten;
    bool bNoSettings = loaded.pSettings == nullptr;
    OfferResult offer = bNoSettings                ? OfferSettings(strDisc, loaded, astrWritten)
                        : HasSettingsFile(loaded) ? OfferUpdate(strDisc, loaded, astrWritten)
                                                  : kDeclined;
    bool bFirstSettings = bNoSettings && offer == kWritten;
    bool bUpdated = !bNoSettings && offer == kWritten;
    bool bGoesOn = GoesOn(strDisc, offer, loaded);
    if (bGoesOn && HasSettingsFile(loaded))
        bGoesOn = GoesOn(strDisc, OfferFixes(strDisc, loaded, bUpdated, astrWritten), loaded);
    if (bGoesOn)
        bGoesOn = GoesOn(strDisc, OfferFolderLabel(strDisc, loaded, astrWritten), loaded);
    if (!bGoesOn)
        return FinishOutput(kExitErrors);
    OfferPageMenu(strDisc, loaded, bFirstSettings, astrWritten);
    return FinishOutput(CheckWithPage(strDisc, loaded, astrWritten));
}
