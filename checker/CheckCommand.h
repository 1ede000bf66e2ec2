#pragma once
#include "CString.h"

// What "check" was asked to do.
struct CCheckOptions {
    CString strDisc;
    CString strMenuName;  // "Pagemere.exe" unless --menu names another
    bool bJson;
    bool bStrict;
};

// Checks the disc folder on this machine and writes the report to the
// standard output; returns the exit status.
int RunCheck(const CCheckOptions& options);
