#pragma once
#include "CString.h"
#include "disc/DiscTree.h"

// The disc folder read into memory once per run, for the commands that
// read it, write at its top and check it then.

// Reads the disc folder on this machine into the tree; strDiscPath gets the
// path of the folder that the file functions take (GetAccessPath), to which
// the disc's names are joined. Returns kExitClean, or the exit status after
// telling the user why not: kExitUsage when the path names no folder,
// kExitErrors when the folder cannot be read.
int LoadDisc(const CString& strDisc, CString& strDiscPath, CDiscTree& disc);

// A disc folder read into memory (LoadDisc) with the menu's settings file
// looked up in it.
struct CLoadedDisc {
    CDiscTree disc;
    CString strDiscPath;                   // as LoadDisc gave it
    CString strSettingsName;               // the settings file's name as the menu asks for it
    const CDiscNode* pSettings = nullptr;  // the file or folder of that name on the disc, or null
};

// Reads the disc folder (LoadDisc) and looks up the settings file of the
// menu program strMenuName in it; returns LoadDisc's exit status.
int LoadDiscSettings(const CString& strDisc, const CString& strMenuName, CLoadedDisc& loaded);

// Brings the disc in memory up to date after files were written at its
// top (RescanDiscTop), and looks up the settings file again. Returns
// kExitClean, or LoadDisc's exit status after telling the user why the
// folder cannot be read (any more).
int ReloadDiscTop(const CString& strDisc, CLoadedDisc& loaded);
