#include "GuidedRun.h"

#include "GuidePlatform.h"
#include "cli/CheckCommand.h"
#include "cli/FixCommand.h"
#include "cli/InitCommand.h"
#include "cli/PageMenuFile.h"
#include "cli/Pagecheck.h"
#include "disc/DiscAccess.h"
#include "disc/DiscName.h"
#include "disc/DiscNames.h"
#include "disc/DocumentTypes.h"
#include "paths/PathHelpers.h"
#include "report/Console.h"
#include "report/TextFormat.h"
#include "settings/SettingsFile.h"
#include "Utf8.h"

#include <string.h>

namespace {

// What came of an offer to write the settings.
enum OfferResult {
    kDeclined,  // nothing was to be written, or the user said No, or the write failed
    kWritten,
    kOutdated,  // the settings changed while the question was open: nothing was written
};

// Whether the settings file is as it was when the question was asked:
// still missing (pOldBytes null), or holding the same bytes. It is read
// again just before the write, since another program (Notepad) may have
// saved it while the box was open: writing then would lose that edit, and
// the backup would hold the older file. Tells the user when it changed.
bool IsSettingsUnchanged(const CString& strAccess, const CArray<BYTE>* pOldBytes)
{
    CArray<BYTE> bytes;
    bool bUnchanged = pOldBytes == nullptr
                          ? GetPathKind(strAccess) == kPathMissing
                          : ReadSettingsBytes(strAccess, bytes) && bytes.GetSize() == pOldBytes->GetSize() &&
                                memcmp(bytes.GetData(), pOldBytes->GetData(), size_t(bytes.GetSize())) == 0;
    if (!bUnchanged)
        WriteOutput(GetFileName(strAccess) + " changed while the question was open, so nothing was written. Drop "
                                             "the disc folder on Pagecheck again to go on with it as it is now.\n");
    return bUnchanged;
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
// be its label.
OfferResult OfferSettings(const CString& strDisc, const CLoadedDisc& loaded)
{
    const CDiscTree& disc = loaded.disc;
    CSettingsUpdate draft;
    UpdateSettings(disc, nullptr, CString(), CString(), false, draft);
    INT_PTR nDocuments = draft.settings.astrEntries.GetSize();
    // Settings without a document help nobody; the check says what is missing.
    if (nDocuments == 0)
        return kDeclined;
    CInitOptions options = MakeOptions<CInitOptions>(strDisc);
    options.bAutorun =
        disc.FindChild(disc.GetRoot(), kAutorunName) == nullptr && !GetDiscFolderName(strDisc).IsEmpty();
    CString strQuestion = "Write " + GetSettingsPath(options.strMenuName) + u" from the " +
                          CountThings(nDocuments, u"document", u"documents") + u" in " +
                          GetDocumentFolderName(draft.settings.strViewerType) +
                          (options.bAutorun ? ", and autorun.inf?" : "?");
    if (!AskYesNo(strQuestion)) {
        WriteOutput("Nothing written.\n\n");
        return kDeclined;
    }
    options.strLanguage = AskYesNo("Russian menu? No gives English") ? u"ru" : u"en";
    if (!IsSettingsUnchanged(JoinPath(loaded.strDiscPath, loaded.strSettingsName), nullptr))
        return kOutdated;
    CInitPlan plan;
    if (PlanInit(options, plan) != kExitClean || WriteInit(options, plan) != kExitClean)
        return kDeclined;
    if (options.bAutorun)
        WriteOutput("The disc's name is the folder's name; the guide (publishing.html) tells how to change it.\n");
    WriteOutput(u"\n");
    return kWritten;
}

// A disc with settings: lists what init --update would change and writes it
// on Yes, the old file kept as the backup. Without the documents folder it
// says why nothing changes and asks nothing.
OfferResult OfferUpdate(const CString& strDisc)
{
    CInitOptions options = MakeOptions<CInitOptions>(strDisc);
    options.bUpdate = true;
    CInitPlan plan;
    if (PlanInit(options, plan) != kExitClean)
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
    return bWritten ? kWritten : kDeclined;
}

// Lists the edits of the settings that fix would make and makes them on Yes.
// After an update in the same run the backup keeps the file as it was
// before both.
OfferResult OfferFixes(const CString& strDisc, bool bUpdated)
{
    CFixOptions options = MakeOptions<CFixOptions>(strDisc);
    CFixPlan plan;
    if (PlanFix(options, false, plan) != kExitClean || plan.nFixed == 0)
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
    return bWritten ? kWritten : kDeclined;
}

// The page menu for readers without Windows. It is asked for once: in the
// run that writes the disc's first settings (bFirstSettings), since a
// publisher who says No then is not asked again when the settings are on
// the disc. Once one is on the disc, a page that no longer shows the menu
// of the settings is written anew without asking.
void OfferPageMenu(const CString& strDisc, bool bFirstSettings)
{
    CLoadedDisc loaded;
    CArray<BYTE> bytes;
    if (LoadDiscSettings(strDisc, kMenuProgramName, loaded) != kExitClean || loaded.pSettings == nullptr ||
        !ReadSettingsBytes(JoinPath(loaded.strDiscPath, loaded.pSettings->strName), bytes))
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
    WritePageMenuFile(plan, strTold);
    WriteOutput(strTold + u"\n");
}

// Checks the disc, its report on the console and as a page in the user's
// temporary folder, named after the disc folder and replaced each time,
// which the browser then shows.
int CheckWithPage(const CString& strDisc)
{
    CCheckOptions check = MakeOptions<CCheckOptions>(strDisc);
    CString strFolder;
    DWORD dwError = MakePageFolder(strFolder);
    CString strName = GetDiscFolderName(strDisc);
    if (dwError == 0)
        check.strHtml = JoinPath(strFolder, (strName.IsEmpty() ? CString(u"Disc") : strName) + u".html");
    int nExit = RunCheck(check);
    if (dwError != 0) {
        WriteOutput("\nThe page of this report cannot be written: the folder " + QuoteVisibly(strFolder) +
                    " cannot be made (" + DescribeSystemError(dwError) + ").\n");
    } else if (GetPathKind(GetAccessPath(check.strHtml)) == kPathFile) {
        // Otherwise RunCheck has told why the page cannot be written.
        WriteOutput((OpenPage(check.strHtml) ? "\nThis report is also open in your browser as a page, to print or "
                                               "to mail: "
                                             : "\nThis report is also a page, to open in your browser, to print or "
                                               "to mail: ") +
                    QuoteVisibly(check.strHtml) + u"\n");
    }
    return nExit;
}

}  // namespace

int RunGuided(const CString& strDisc)
{
    WriteOutput("The disc folder " + QuoteVisibly(strDisc) + u"\n\n");
    CLoadedDisc loaded;
    int nExit = LoadDiscSettings(strDisc, kMenuProgramName, loaded);
    if (nExit != kExitClean)
        return FinishOutput(nExit);
    const CDiscNode* pSettings = loaded.pSettings;
    bool bSettings = pSettings != nullptr && !pSettings->bFolder;
    OfferResult offer = kDeclined;
    if (pSettings == nullptr) {
        offer = OfferSettings(strDisc, loaded);
        bSettings = offer == kWritten;
    } else if (bSettings) {
        offer = OfferUpdate(strDisc);
    }
    // After a change made meanwhile, the run stops: what it told and asked
    // was about the file as it was.
    if (offer != kOutdated && bSettings)
        offer = OfferFixes(strDisc, pSettings != nullptr && offer == kWritten);
    if (offer == kOutdated)
        return FinishOutput(kExitErrors);
    OfferPageMenu(strDisc, pSettings == nullptr && bSettings);
    return FinishOutput(CheckWithPage(strDisc));
}
