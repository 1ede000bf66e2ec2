#include "InitCommand.h"

#include "DiscWrite.h"
#include "disc/DiscAccess.h"
#include "disc/DiscName.h"
#include "disc/DiscNames.h"
#include "disc/VolumeLabel.h"
#include "init/AutorunDraft.h"
#include "init/ListedDocuments.h"
#include "init/SettingsDraft.h"
#include "init/SettingsUpdate.h"
#include "Pagecheck.h"
#include "paths/PathHelpers.h"
#include "report/Console.h"
#include "report/TextFormat.h"
#include "settings/SettingsFile.h"
#include "viewers/CommandLine.h"
#include "Utf8.h"

namespace {

// Init's own lines: on the standard output, or with --json on the error
// output, so that the standard output holds the JSON alone.
void Tell(const CInitOptions& options, const CString& strText)
{
    if (options.bJson)
        WriteErrorOutput(strText);
    else
        WriteOutput(strText);
}

// The name that init writes the named file under: that of the file on the
// disc when there is one in another letter case. Refused (empty) when the
// file exists and bReplace is not given; the user has been told, and
// pszHint tells how to replace it.
CString GetTargetName(const CInitOptions& options, const CDiscTree& disc, const CString& strName, bool bReplace,
                      const char16_t* pszHint = u"give --force to replace it")
{
    const CDiscNode* pExisting = disc.FindChild(disc.GetRoot(), strName);
    if (pExisting != nullptr && !bReplace) {
        WriteErrorOutput("Pagecheck: " + QuoteVisibly(JoinPath(options.strDisc, pExisting->strName)) +
                         " exists already; " + pszHint + u".\n");
        return CString();
    }
    return pExisting != nullptr ? pExisting->strName : strName;
}

// Tells the user what --update changes, entry by entry.
void ReportChanges(const CInitOptions& options, const CSettingsUpdate& update)
{
    for (INT_PTR i = 0; i < update.astrDropped.GetSize(); ++i)
        Tell(options, "Dropped " + QuoteVisibly(update.astrDropped[i]) + ": not on the disc.\n");
    for (INT_PTR i = 0; i < update.astrRenamedFrom.GetSize(); ++i)
        Tell(options, "Renamed " + QuoteVisibly(update.astrRenamedFrom[i]) + u" to " +
                          QuoteVisibly(update.astrRenamedTo[i]) + u".\n");
    for (INT_PTR i = 0; i < update.astrAdded.GetSize(); ++i)
        Tell(options, u"Added " + QuoteVisibly(update.astrAdded[i]) + u".\n");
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
    Tell(options, strLine + u".\n");
}

// Plans the settings file from the documents on the disc, or with --update
// the existing one kept current, and tells the user what changes. False
// when the old file cannot be read; the user has been told.
bool PlanSettings(const CInitOptions& options, const CDiscTree& disc, bool bExists, CInitPlan& plan)
{
    CSettingsText old;
    const CSettingsText* pOld = options.bUpdate && bExists ? &old : nullptr;
    if (pOld != nullptr && (!ReadSettingsBytes(plan.settings.strAccess, plan.oldBytes) ||
                            !SplitSettings(plan.oldBytes.GetData(), size_t(plan.oldBytes.GetSize()), old))) {
        WriteErrorOutput("Pagecheck: " + QuoteVisibly(plan.settings.strShown) +
                         " cannot be read; it was left as it was.\n");
        return false;
    }
    plan.bKeepOld = pOld != nullptr;
    UpdateSettings(disc, pOld, options.strLanguage, options.strViewerType, options.bAll, plan.update);
    plan.strLanguage = plan.update.settings.strLanguage;
    plan.strLanguage.MakeLower();
    ReportViewerType(options, plan.update);
    if (options.bUpdate)
        ReportChanges(options, plan.update);
    return true;
}

// Writes the planned settings file. An updated file is copied to its name
// with ".bak" first: whatever fails after that, one of the two holds what it
// held.
bool WriteSettings(const CInitOptions& options, const CInitPlan& plan)
{
    const CSettingsUpdate& update = plan.update;
    if (!update.bChanged) {
        Tell(options, "Nothing to change: " + QuoteVisibly(plan.settings.strShown) + " was left as it was.\n");
        return true;
    }
    if (options.bDryRun) {
        Tell(options, "Dry run: nothing written.\n");
        return true;
    }
    const CSettingsText& settings = update.settings;
    if (!ReplaceSettings(plan.settings, plan.bKeepOld ? &plan.oldBytes : nullptr, settings))
        return false;
    CString strWrote = u"Wrote " + QuoteVisibly(plan.settings.strShown) + u" with " +
                       FormatNumber(settings.astrEntries.GetSize()) + " documents";
    if (options.bUpdate)
        strWrote += u": " + (update.astrRenamedTo.IsEmpty() ? CString()
                                                            : FormatNumber(update.astrRenamedTo.GetSize()) + " renamed, ") +
                    FormatNumber(update.astrAdded.GetSize()) + " added, " +
                    FormatNumber(update.astrDropped.GetSize()) + " dropped";
    if (plan.bKeepOld)
        strWrote += u"; " + DescribeBackup(plan.settings);
    Tell(options, strWrote + u".\n");
    return true;
}

// The language of the settings on the disc, as the menu reads it, for the
// autorun entry's action; empty (English) when they cannot be read, which
// the check that follows reports.
CString ReadSettingsLanguage(const CTarget& target)
{
    CArray<BYTE> bytes;
    CSettingsText settings;
    if (!ReadSettingsBytes(target.strAccess, bytes) || !SplitSettings(bytes.GetData(), size_t(bytes.GetSize()), settings))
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
    CString strCommand = "Pagecheck init " + QuoteArgumentIfNeeded(options.strDisc);
    if (options.strMenuName != kMenuProgramName)
        strCommand += " --menu " + QuoteArgumentIfNeeded(options.strMenuName);
    strCommand += u" " + CString(pszSwitches);
    if (!options.strLabel.IsEmpty())
        strCommand += " --label " + QuoteArgumentIfNeeded(options.strLabel);
    return strCommand;
}

// Refuses the options that choose what goes into the settings where
// --autorun leaves the settings as they are: they would change nothing.
// True when none was given; the user has been told otherwise.
bool RefuseSettingsOptions(const CInitOptions& options)
{
    const char16_t* pszOption = !options.strLanguage.IsEmpty()     ? u"--language"
                                : !options.strViewerType.IsEmpty() ? u"--viewer"
                                : options.bAll                     ? u"--all"
                                                                   : nullptr;
    if (pszOption != nullptr)
        WriteErrorOutput("Pagecheck: --autorun leaves the settings that exist as they are, so " + CString(pszOption) +
                         " changes nothing: give --update too, or leave it out.\n");
    return pszOption == nullptr;
}

}  // namespace

int PlanInit(const CInitOptions& options, CInitPlan& plan)
{
    CDiscTree disc;
    int nExit = LoadDisc(options.strDisc, plan.strDiscPath, disc);
    if (nExit != kExitClean)
        return nExit;
    // The files keep the letter case they have on the disc.
    CString strSettingsName = GetSettingsPath(options.strMenuName);
    const CDiscNode* pSettings = disc.FindChild(disc.GetRoot(), strSettingsName);
    // --autorun on a disc that has its settings writes the autorun entry
    // alone, --force or not, and leaves the settings byte for byte.
    plan.bKeepSettings = pSettings != nullptr && options.bAutorun && !options.bUpdate;
    if (plan.bKeepSettings && !RefuseSettingsOptions(options))
        return kExitUsage;
    strSettingsName = plan.bKeepSettings
                          ? pSettings->strName
                          : GetTargetName(options, disc, strSettingsName, options.bForce || options.bUpdate,
                                          u"give --update to keep it current with the disc, or --force to "
                                          "write it anew");
    if (strSettingsName.IsEmpty())
        return kExitErrors;
    if (options.bAutorun) {
        plan.strLabel = GetAutorunLabel(options);
        if (plan.strLabel.IsEmpty()) {
            WriteErrorOutput("Pagecheck: the disc folder's name cannot be told from " +
                             QuoteVisibly(options.strDisc) + "; give --label.\n");
            return kExitErrors;
        }
        CString strHint = "give --force too to replace it (" +
                          ComposeInitCommand(options, options.bUpdate ? u"--update --autorun --force" : u"--autorun --force") +
                          (plan.bKeepSettings ? u"; the settings stay as they are)" : u")");
        plan.strAutorunName = GetTargetName(options, disc, kAutorunName, options.bForce, strHint.GetString());
        if (plan.strAutorunName.IsEmpty())
            return kExitErrors;
    }
    plan.settings = MakeTarget(options.strDisc, plan.strDiscPath, strSettingsName);
    if (plan.bKeepSettings)
        plan.strLanguage = ReadSettingsLanguage(plan.settings);
    else if (!PlanSettings(options, disc, pSettings != nullptr, plan))
        return kExitErrors;
    return kExitClean;
}

bool WriteInit(const CInitOptions& options, const CInitPlan& plan)
{
    if (plan.bKeepSettings)
        Tell(options, u"Left " + QuoteVisibly(plan.settings.strShown) + " as it was (--update keeps it current).\n");
    else if (!WriteSettings(options, plan))
        return false;
    if (options.bDryRun || plan.strAutorunName.IsEmpty())
        return true;
    CArray<char> autorun;
    EncodeAutorun(ComposeAutorun(options.strMenuName, plan.strLabel, plan.strLanguage), autorun);
    if (!WriteTarget(MakeTarget(options.strDisc, plan.strDiscPath, plan.strAutorunName), autorun))
        return false;
    Tell(options, u"Wrote " + QuoteVisibly(JoinPath(options.strDisc, plan.strAutorunName)) + " with the label " +
                      QuoteVisibly(plan.strLabel) + u".\n");
    CString strShown = GetShownVolumeLabel(plan.strLabel);
    if (strShown != plan.strLabel)
        Tell(options, "Windows shows at most 16 characters of a disc's name (its volume label): a disc "
                      "mastered with this label shows as " +
                          QuoteVisibly(strShown) + ". Give a shorter --label to have one name everywhere.\n");
    return true;
}

int RunInit(const CInitOptions& options)
{
    CInitPlan plan;
    int nExit = PlanInit(options, plan);
    if (nExit != kExitClean)
        return nExit;
    if (!WriteInit(options, plan))
        return kExitErrors;
    if (options.bDryRun)
        return kExitClean;
    if (!options.bJson)
        WriteOutput(u"\n");
    CCheckOptions check{};
    check.strDisc = options.strDisc;
    check.strMenuName = options.strMenuName;
    check.bJson = options.bJson;
    check.strHtml = options.strHtml;
    return RunCheck(check);
}
