// The init command: the settings, the autorun entry and the page menu planned, told, then written.
#include "InitCommand.h"

#include "CheckCommand.h"
#include "DiscWrite.h"
#include "disc/DiscAccess.h"
#include "disc/DiscName.h"
#include "disc/DiscNames.h"
#include "findings/InitAdvice.h"
#include "init/AutorunDraft.h"
#include "init/ListedDocuments.h"
#include "init/SettingsDraft.h"
#include "init/SettingsUpdate.h"
#include "Commands.h"
#include "paths/PathHelpers.h"
#include "report/Console.h"
#include "report/TextFormat.h"
#include "settings/SettingsFile.h"
#include "viewers/CommandLine.h"
#include "Utf8.h"

namespace {

// Init's own lines: on the standard output, or with --json on the error
// output, so that the standard output holds the JSON alone.
void WriteOutputAwayFromJson(const CInitOptions& options, const CString& strText)
{
    if (options.bJson)
        WriteErrorOutput(strText);
    else
        WriteOutput(strText);
}

// Finds the name that init writes the named file under: that of the file on
// the disc when there is one in another letter case. Returns kExitClean, or
// kExitErrors when the file exists and bReplace is not given, after telling
// the user, with pszHint telling how to replace it.
int FindTargetName(const CInitOptions& options, const CDiscTree& disc, const CString& strName, bool bReplace,
                   const char16_t* pszHint, CString& strTargetName)
{
    const CDiscNode* pExisting = disc.FindChild(disc.GetRoot(), strName);
    if (pExisting != nullptr && !bReplace) {
        WriteErrorLine(QuoteVisibly(JoinPath(options.strDisc, pExisting->strName)) +
                       " exists already; " + pszHint + u".");
        return kExitErrors;
    }
    strTargetName = pExisting != nullptr ? pExisting->strName : strName;
    return kExitClean;
}

// Tells the user what --update changes, entry by entry, or why it can tell
// nothing about the entries.
void ReportChanges(const CInitOptions& options, const CSettingsUpdate& update)
{
    if (!update.strMissingFolder.IsEmpty())
        WriteOutputAwayFromJson(options, "The disc has no folder " + QuoteVisibly(update.strMissingFolder) +
                                             ", so nothing is added or dropped: every entry stays as written.\n");
    for (INT_PTR i = 0; i < update.astrDropped.GetSize(); ++i)
        WriteOutputAwayFromJson(options, "Dropped " + QuoteVisibly(update.astrDropped[i]) + ": not on the disc.\n");
    for (INT_PTR i = 0; i < update.astrRenamedFrom.GetSize(); ++i)
        WriteOutputAwayFromJson(options, "Renamed " + QuoteVisibly(update.astrRenamedFrom[i]) + u" to " +
                                             QuoteVisibly(update.astrRenamedTo[i]) + u".\n");
    for (INT_PTR i = 0; i < update.astrAdded.GetSize(); ++i)
        WriteOutputAwayFromJson(options, u"Added " + QuoteVisibly(update.astrAdded[i]) + u".\n");
}

// Tells the user which viewer type the settings get and why, when init
// chose it, and which documents the menu then hands to the user's own
// programs; nothing when the type was given or kept and none are.
void ReportViewerType(const CInitOptions& options, const CSettingsUpdate& update)
{
    const CSettingsText& settings = update.settings;
    CString strUsers = DescribeUserOpenings(settings.strViewerType, settings.astrEntries);
    if (update.strViewerReason.IsEmpty() && strUsers.IsEmpty())
        return;
    CString strLine = "Viewer type " + settings.strViewerType + u": " + update.strViewerReason;
    if (!strUsers.IsEmpty())
        strLine += (update.strViewerReason.IsEmpty() ? u"" : u"; ") + strUsers;
    WriteOutputAwayFromJson(options, strLine + u".\n");
}

// Plans the settings file from the documents on the disc, or with --update
// the existing one kept current, and tells the user what changes. Returns
// kExitClean, or kExitErrors after telling the user that the old file cannot
// be read.
int PlanSettings(const CInitOptions& options, const CDiscTree& disc, bool bExists, CInitPlan& plan)
{
    CSettingsText old;
    const CSettingsText* pOld = options.bUpdate && bExists ? &old : nullptr;
    if (pOld != nullptr) {
        DWORD dwError = ReadSettingsBytes(plan.settings.strAccess, plan.oldBytes);
        // The bytes read are within the settings' limit: splitting them
        // fails only when the memory runs out.
        if (dwError == 0 && !SplitSettings(plan.oldBytes.GetData(), size_t(plan.oldBytes.GetSize()), old))
            dwError = ERROR_NOT_ENOUGH_MEMORY;
        if (dwError != 0)
            return RefuseUnreadableTarget(plan.settings, dwError);
    }
    plan.bKeepOld = pOld != nullptr;
    UpdateSettings(disc, pOld, options.strLanguage, options.strViewerType, options.bAll, plan.update);
    plan.strLanguage = plan.update.settings.strLanguage;
    plan.strLanguage.MakeLower();
    ReportViewerType(options, plan.update);
    if (options.bUpdate)
        ReportChanges(options, plan.update);
    return kExitClean;
}

// The line that tells what WriteSettings wrote: the documents, with --update
// how many were renamed, added and dropped, and where the old file is.
CString DescribeInitSettings(const CInitOptions& options, const CInitPlan& plan)
{
    const CSettingsUpdate& update = plan.update;
    CString strWrote = DescribeWrittenSettings(plan.settings, update.settings.astrEntries.GetSize());
    if (options.bUpdate)
        strWrote += u": " + (update.astrRenamedTo.IsEmpty() ? CString()
                                                            : FormatNumber(update.astrRenamedTo.GetSize()) + " renamed, ") +
                    FormatNumber(update.astrAdded.GetSize()) + " added, " +
                    FormatNumber(update.astrDropped.GetSize()) + " dropped";
    if (plan.bKeepOld)
        strWrote += u"; " + DescribeBackup(plan.settings);
    return strWrote + u".\n";
}

// Writes the planned settings file, or tells why not: nothing changes, or a
// dry run. An updated file is copied to its name with ".bak" first: whatever
// fails after that, one of the two holds what it held. Returns
// ReplaceSettings's exit status.
int WriteSettings(const CInitOptions& options, const CInitPlan& plan)
{
    if (!plan.update.bChanged) {
        WriteOutputAwayFromJson(options, "Nothing to change: " + QuoteVisibly(plan.settings.strShown) +
                                             " was left as it was.\n");
        return kExitClean;
    }
    if (options.bDryRun) {
        WriteOutputAwayFromJson(options, kDryRunLine);
        return kExitClean;
    }
    int nExit = ReplaceSettings(plan.settings, plan.bKeepOld ? &plan.oldBytes : nullptr, plan.update.settings);
    if (nExit == kExitClean)
        WriteOutputAwayFromJson(options, DescribeInitSettings(options, plan));
    return nExit;
}

// The language of the settings' bytes, as the menu reads it, for the
// autorun entry's action; empty (English) when they cannot be read, which
// the check that follows reports.
CString ReadSettingsLanguage(const CArray<BYTE>& bytes)
{
    CSettingsText settings;
    if (!SplitSettings(bytes.GetData(), size_t(bytes.GetSize()), settings))
        return CString();
    settings.strLanguage.MakeLower();
    return settings.strLanguage;
}

// The autorun entry's label: the one given, else the disc folder's name.
CString GetAutorunLabel(const CInitOptions& options)
{
    return options.strLabel.IsEmpty() ? GetDiscFolderName(options.strDisc) : options.strLabel;
}

// The init command of this disc that does what the switches say, as the user
// would type it: the disc, --menu when it is another, the switches, and
// --label when it was given.
CString ComposeInitCommand(const CInitOptions& options, const char16_t* pszSwitches)
{
    CString strCommand = ::ComposeInitCommand(options.strDisc, options.strMenuName, pszSwitches);
    if (options.bPageMenu)
        strCommand += " --page-menu";
    if (!options.strLabel.IsEmpty())
        strCommand += " --label " + QuoteArgumentIfNeeded(options.strLabel);
    return strCommand;
}

// Refuses the options that choose what goes into the settings where
// --autorun or --page-menu leaves the settings as they are: they would
// change nothing. Returns kExitClean when none was given, else kExitUsage
// after telling the user.
int RefuseSettingsOptions(const CInitOptions& options)
{
    const char16_t* pszOption = !options.strLanguage.IsEmpty()     ? u"--language"
                                : !options.strViewerType.IsEmpty() ? u"--viewer"
                                : options.bAll                     ? u"--all"
                                                                   : nullptr;
    if (pszOption == nullptr)
        return kExitClean;
    WriteErrorLine(CString(options.bAutorun ? u"--autorun" : u"--page-menu") +
                   " leaves the settings that exist as they are, so " + CString(pszOption) +
                   " changes nothing: give --update too, or leave it out.");
    return kExitUsage;
}

// Plans the settings file's name: that on the disc when --autorun keeps it,
// else the one init writes, refused when it exists and neither --force nor
// --update says what to do with it. Returns kExitClean, or the exit status
// after telling the user why not.
int PlanSettingsName(const CInitOptions& options, const CLoadedDisc& loaded, CInitPlan& plan)
{
    // --autorun on a disc that has its settings writes the autorun entry
    // alone, --force or not, and leaves the settings byte for byte; so does
    // --page-menu with the page, unless --force asks for the settings anew.
    plan.bKeepSettings = loaded.pSettings != nullptr && !options.bUpdate &&
                         (options.bAutorun || (options.bPageMenu && !options.bForce));
    CString strName;
    int nExit = plan.bKeepSettings
                    ? RefuseSettingsOptions(options)
                    : FindTargetName(options, loaded.disc, loaded.strSettingsName, options.bForce || options.bUpdate,
                                     u"give --update to keep it current with the disc, or --force to write it anew",
                                     strName);
    if (plan.bKeepSettings)
        strName = loaded.pSettings->strName;
    plan.settings = MakeTarget(options.strDisc, plan.strDiscPath, strName);
    return nExit;
}

// Plans the autorun entry: its label, and its file, refused when it exists
// and --force is not given. Returns kExitClean, or kExitErrors after telling
// the user why not.
int PlanAutorun(const CInitOptions& options, const CDiscTree& disc, CInitPlan& plan)
{
    plan.strLabel = GetAutorunLabel(options);
    if (plan.strLabel.IsEmpty()) {
        WriteErrorLine("the disc folder's name cannot be told from " + QuoteVisibly(options.strDisc) +
                       "; give --label.");
        return kExitErrors;
    }
    CString strHint = "give --force too to replace it (" +
                      ComposeInitCommand(options, options.bUpdate ? u"--update --autorun --force" : u"--autorun --force") +
                      (plan.bKeepSettings ? u"; the settings stay as they are)" : u")");
    return FindTargetName(options, disc, kAutorunName, options.bForce, strHint.GetString(), plan.strAutorunName);
}

// Writes the planned autorun entry and tells what it wrote, and what Windows
// shows of a label that a disc's volume label would cut. Returns WriteTarget's
// exit status.
int WriteAutorun(const CInitOptions& options, const CInitPlan& plan)
{
    CArray<char> autorun;
    EncodeAutorun(ComposeAutorun(options.strMenuName, plan.strLabel, plan.strLanguage), autorun);
    int nExit = WriteTarget(MakeTarget(options.strDisc, plan.strDiscPath, plan.strAutorunName), autorun);
    if (nExit != kExitClean)
        return nExit;
    WriteOutputAwayFromJson(options, u"Wrote " + QuoteVisibly(JoinPath(options.strDisc, plan.strAutorunName)) +
                                         " with the label " + QuoteVisibly(plan.strLabel) + u".\n");
    CString strShown = DescribeShownLabel(plan.strLabel);
    // A label taken from the folder's name (the guided run's always is) is
    // shortened with the folder's name.
    if (!strShown.IsEmpty())
        WriteOutputAwayFromJson(options, strShown + (options.strLabel.IsEmpty()
                                                         ? " A shorter folder name gives one name everywhere.\n"
                                                         : " Give a shorter --label to have one name everywhere.\n"));
    return kExitClean;
}

// Plans the page menu: with --page-menu, and where one is on the disc
// whenever the settings are written, from the settings as they will be.
void PlanPage(const CInitOptions& options, const CLoadedDisc& loaded, CInitPlan& plan)
{
    bool bWritesSettings = !plan.bKeepSettings && plan.update.bChanged;
    plan.bWritePage = options.bPageMenu || (bWritesSettings && HasPageMenu(loaded.disc));
    if (!plan.bWritePage)
        return;
    CArray<BYTE> written;
    if (bWritesSettings)
        EncodeSettings(plan.update.settings, written);
    const CArray<BYTE>& bytes = bWritesSettings ? written : plan.oldBytes;
    PlanPageMenu(options.strDisc, plan.strDiscPath, loaded.disc, bytes, options.strMenuName, plan.pageMenu);
}

// Writes the planned page menu and tells what it wrote. Returns
// WritePageMenuFile's exit status.
int WritePage(const CInitOptions& options, const CInitPlan& plan)
{
    CString strTold;
    int nExit = WritePageMenuFile(plan.pageMenu, strTold);
    WriteOutputAwayFromJson(options, strTold);
    return nExit;
}

}  // namespace

int PlanInit(const CInitOptions& options, const CLoadedDisc& loaded, CInitPlan& plan)
{
    plan.strDiscPath = loaded.strDiscPath;
    int nExit = PlanSettingsName(options, loaded, plan);
    if (nExit == kExitClean && options.bAutorun)
        nExit = PlanAutorun(options, loaded.disc, plan);
    if (nExit != kExitClean)
        return nExit;
    if (plan.bKeepSettings) {
        // The settings as they are give the autorun entry's language and the page menu.
        DWORD dwError = ReadSettingsBytes(plan.settings.strAccess, plan.oldBytes);
        if (dwError != 0 && options.bPageMenu)
            return RefuseUnreadableTarget(plan.settings, dwError);
        plan.strLanguage = dwError == 0 ? ReadSettingsLanguage(plan.oldBytes) : CString();
    } else {
        nExit = PlanSettings(options, loaded.disc, loaded.pSettings != nullptr, plan);
    }
    if (nExit == kExitClean)
        PlanPage(options, loaded, plan);
    return nExit;
}

void SetPlannedLanguage(const CInitOptions& options, const CLoadedDisc& loaded, const CString& strLanguage,
                        CInitPlan& plan)
{
    plan.update.settings.strLanguage = strLanguage;
    plan.strLanguage = strLanguage;
    plan.strLanguage.MakeLower();
    PlanPage(options, loaded, plan);
}

int WriteInit(const CInitOptions& options, const CInitPlan& plan)
{
    int nExit = kExitClean;
    if (plan.bKeepSettings)
        WriteOutputAwayFromJson(options, u"Left " + QuoteVisibly(plan.settings.strShown) +
                                             " as it was (--update keeps it current).\n");
    else
        nExit = WriteSettings(options, plan);
    if (nExit != kExitClean || options.bDryRun)
        return nExit;
    if (plan.bWritePage)
        nExit = WritePage(options, plan);
    if (nExit != kExitClean || plan.strAutorunName.IsEmpty())
        return nExit;
    return WriteAutorun(options, plan);
}

int RunInit(const CInitOptions& options)
{
    CLoadedDisc loaded;
    CInitPlan plan;
    int nExit = LoadDiscSettings(options.strDisc, options.strMenuName, loaded);
    if (nExit == kExitClean)
        nExit = PlanInit(options, loaded, plan);
    if (nExit == kExitClean)
        nExit = WriteInit(options, plan);
    if (nExit != kExitClean || options.bDryRun)
        return nExit;
    return RunCheckAfterWriting(options, loaded);
}
