#pragma once
#include "CString.h"
#include "disc/DiscTree.h"
#include "report/DiscReport.h"

// What "check" was asked to do.
struct CCheckOptions {
    CString strDisc;
    CString strMenuName;  // "Pagemere.exe" unless --menu names another
    bool bJson;
    bool bStrict;
    CString strMedia;  // the medium the disc must fit on, or empty
};

// Reads the disc folder on this machine into the tree, for either command.
// Returns kExitClean, or the exit status after telling the user why not:
// kExitUsage when the path names no folder, kExitErrors when the folder
// cannot be read.
int LoadDisc(const CString& strDisc, CDiscTree& disc);

// Checks the disc folder, or the disc image file, on this machine and
// writes the report to the standard output; returns the exit status.
int RunCheck(const CCheckOptions& options);

// Writes the report of a check to the standard output, as text or JSON.
void WriteCheckReport(const CCheckOptions& options, const CDiscReport& report);
// The exit status of a check that found what the report holds.
int GetCheckStatus(const CCheckOptions& options, const CDiscReport& report);
