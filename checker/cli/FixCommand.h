#pragma once
#include "CString.h"

// What "fix" was asked to do.
struct CFixOptions {
    CString strDisc;
    CString strMenuName;  // "Pagemere.exe" unless --menu names another
    bool bDryRun;         // --dry-run: tell the edits, write nothing, check nothing more
};

// Makes every edit of the settings file that the check's findings advise
// (PlanFixes), each told with the finding it clears, and tells the findings
// that no edit of the settings clears, with their advice; then writes the
// file as init --update does, the old one kept beside it with ".bak" added
// to its name, and checks the disc. Nothing is written where nothing is to
// be edited, nor with bDryRun. Returns the exit status.
int RunFix(const CFixOptions& options);
