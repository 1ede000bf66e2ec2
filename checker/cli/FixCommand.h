#pragma once
#include "CheckCommand.h"
#include "DiscWrite.h"
#include "PageMenuFile.h"

// What "fix" was asked to do: its own option, and those of the check that
// follows (the disc, --menu).
struct CFixOptions : CCheckOptions {
    bool bDryRun;  // --dry-run: tell the edits, write nothing, check nothing more
};

// Makes every edit of the settings file that the check's findings advise
// (PlanFixes), each told with the finding it clears, and tells the findings
// that no edit clears, with their advice; then writes the file as init
// --update does, the old one kept beside it with ".bak" added to its name,
// writes the page menu anew where one is on the disc and the settings are
// written or it is stale, and checks the disc. Nothing is written where
// nothing is to be edited, nor with bDryRun. Returns the exit status.
int RunFix(const CFixOptions& options);

// The edits that fix is about to make, as PlanFix found and told them.
struct CFixPlan {
    CTarget target;         // the settings file
    CArray<BYTE> oldBytes;  // its bytes, for the backup
    INT_PTR nFixed = 0;     // how many findings the edits of the settings clear; 0: the settings stay
    CSettingsText fixed;    // the settings with the edits made
    bool bWritePage = false;  // the page menu on the disc is written anew: the settings change, or it is stale
    CPageMenuPlan pageMenu;   // ...from the settings as fixed
};

// Reads the settings file of the disc read into memory (LoadDiscSettings),
// checks the disc and tells each edit of
// the settings with the finding it clears, and with bTellLeft, as fix's own
// run, each edit of the page menu and each finding that no edit clears,
// writing nothing; returns kExitClean, or the exit status after telling the
// user why not.
int PlanFix(const CFixOptions& options, const CLoadedDisc& loaded, bool bTellLeft, CFixPlan& plan);

// Writes the settings that PlanFix planned, if any, with bKeepOld the old
// file kept as the backup first, then the page menu if planned, and tells
// what it wrote. Returns the exit status of the write that failed, or
// kExitClean.
int WriteFix(const CFixPlan& plan, bool bKeepOld);
