#pragma once
#include "CheckCommand.h"

// What "init" was asked to do.
struct CInitOptions {
    CString strDisc;
    CString strLanguage;    // "en" unless --language names another
    CString strViewerType;  // empty: chosen from what the disc holds
    bool bAll;
    bool bForce;
};

// Writes the menu's settings file from the documents on the disc, then
// checks the disc; returns the exit status.
int RunInit(const CInitOptions& options);
