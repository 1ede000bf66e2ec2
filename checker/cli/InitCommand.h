#pragma once
#include "CheckCommand.h"

// What "init" was asked to do.
struct CInitOptions {
    CString strDisc;
    CString strLanguage;    // "en" unless --language names another
    CString strViewerType;  // empty: chosen from what the disc holds
    CString strLabel;       // --label: the autorun entry's label; empty: the disc folder's name
    bool bAll;
    bool bForce;
    bool bAutorun;          // --autorun: also write the autorun entry
    CString strHtml;        // --html: the check's report also as a page in this file
};

// Writes the menu's settings file from the documents on the disc, and with
// bAutorun the autorun entry that starts the menu, then checks the disc;
// returns the exit status. Nothing is written when a file exists already
// and bForce is not given.
int RunInit(const CInitOptions& options);
