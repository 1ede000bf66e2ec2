#pragma once
#include "CheckCommand.h"
#include "DiscWrite.h"

// What "fix" was asked to do: its own option, and those of the check that
// follows (the disc, --menu).
struct CFixOptions : CCheckOptions {
    bool bDryRun;  // --dry-run: tell the edits, write nothing, check nothing more
};

// Makes every edit of the settings file that the check's findings advise
// (PlanFixes), each told with the finding it clears, and tells the findings
// that no edit of the settings clears, with their advice; then writes the
// file as init --update does, the old one kept beside it with ".bak" added
// to its name, and checks the disc. Nothing is written where nothing is to
// be edited, nor with bDryRun. Returns the exit status.
int RunFix(const CFixOptions& options);

// The edits that fix is about to make, as PlanFix found and told them.
struct CFixPlan {
    CTarget target;         // the settings file
    CArray<BYTE> oldBytes;  // its bytes, for the backup
    INT_PTR nFixed = 0;     // how many findings the edits clear; 0: nothing to write
    CSettingsText fixed;    // the settings with the edits made
};

// Reads the disc and its settings file, checks it and tells each edit with
// the finding it clears, and with bTellLeft each finding that no edit
// clears, writing nothing; returns kExitClean, or the exit status after
// telling the user why not.
int PlanFix(const CFixOptions& options, bool bTellLeft, CFixPlan& plan);

// Writes the settings that PlanFix planned, with bKeepOld the old file kept
// as the backup first, and tells what it wrote. Returns ReplaceSettings's
// exit status.
int WriteFix(const CFixPlan& plan, bool bKeepOld);
