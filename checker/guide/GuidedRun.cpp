#include "GuidedRun.h"

#include "GuidePlatform.h"
#include "cli/CheckCommand.h"
#include "cli/FixCommand.h"
#include "cli/InitCommand.h"
#include "cli/Pagecheck.h"
#include "disc/DiscAccess.h"
#include "disc/DiscName.h"
#include "disc/DiscNames.h"
#include "disc/DocumentTypes.h"
#include "paths/PathHelpers.h"
#include "report/Console.h"
#include "report/TextFormat.h"
#include "Utf8.h"

namespace {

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
// be its label. True when the settings were written.
bool OfferSettings(const CString& strDisc, const CDiscTree& disc)
{
    CSettingsUpdate draft;
    UpdateSettings(disc, nullptr, CString(), CString(), false, draft);
    INT_PTR nDocuments = draft.settings.astrEntries.GetSize();
    // Settings without a document help nobody; the check says what is missing.
    if (nDocuments == 0)
        return false;
    CInitOptions options = MakeOptions<CInitOptions>(strDisc);
    options.bAutorun =
        disc.FindChild(disc.GetRoot(), kAutorunName) == nullptr && !GetDiscFolderName(strDisc).IsEmpty();
    CString strQuestion = "Write " + GetSettingsPath(options.strMenuName) + u" from the " +
                          CountThings(nDocuments, u"document", u"documents") + u" in " +
                          GetDocumentFolderName(draft.settings.strViewerType) +
                          (options.bAutorun ? ", and autorun.inf?" : "?");
    if (!AskYesNo(strQuestion)) {
        WriteOutput("Nothing written.\n\n");
        return false;
    }
    options.strLanguage = AskYesNo("Russian menu? No gives English") ? u"ru" : u"en";
    CInitPlan plan;
    if (PlanInit(options, plan) != kExitClean || WriteInit(options, plan) != kExitClean)
        return false;
    if (options.bAutorun)
        WriteOutput("The disc's name is the folder's name; the guide (publishing.html) tells how to change it.\n");
    WriteOutput(u"\n");
    return true;
}

// A disc with settings: lists what init --update would change and writes it
// on Yes, the old file kept as the backup. Without the documents folder it
// says why nothing changes and asks nothing. True when it was written.
bool OfferUpdate(const CString& strDisc)
{
    CInitOptions options = MakeOptions<CInitOptions>(strDisc);
    options.bUpdate = true;
    CInitPlan plan;
    if (PlanInit(options, plan) != kExitClean)
        return false;
    if (!plan.update.bChanged) {
        // Without the documents folder PlanInit has said why nothing
        // changes; the report follows a line apart.
        if (!plan.update.strMissingFolder.IsEmpty())
            WriteOutput(u"\n");
        return false;
    }
    CString strName = GetFileName(plan.settings.strShown);
    bool bWritten = AskYesNo("Update " + strName + "? The old one is kept as " + strName + u".bak.") &&
                    WriteInit(options, plan) == kExitClean;
    WriteOutput(bWritten ? u"\n" : u"Nothing written.\n\n");
    return bWritten;
}

// Lists the edits of the settings that fix would make and makes them on Yes.
// After an update in the same run the backup keeps the file as it was
// before both.
void OfferFixes(const CString& strDisc, bool bUpdated)
{
    CFixOptions options = MakeOptions<CFixOptions>(strDisc);
    CFixPlan plan;
    if (PlanFix(options, false, plan) != kExitClean || plan.nFixed == 0)
        return;
    if (AskYesNo(plan.nFixed == 1 ? CString(u"Fix this entry?") : "Fix these " + FormatNumber(plan.nFixed) + " entries?"))
        WriteFix(plan, !bUpdated);
    else
        WriteOutput("Nothing written.\n");
    WriteOutput(u"\n");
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
    bool bUpdated = false;
    if (pSettings == nullptr)
        bSettings = OfferSettings(strDisc, loaded.disc);
    else if (bSettings)
        bUpdated = OfferUpdate(strDisc);
    if (bSettings)
        OfferFixes(strDisc, bUpdated);
    return FinishOutput(CheckWithPage(strDisc));
}
