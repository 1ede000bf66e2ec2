#pragma once
#include "disc/DiscFiles.h"
#include "disc/DiscTree.h"
#include "findings/Media.h"
#include "report/DiscReport.h"

// How the settings file was found.
enum SettingsState { kSettingsRead, kSettingsMissing, kSettingsUnreadable };

// What a check looks at. Made for a sealed disc and the menu's name, it
// finds the menu and its settings file at the disc's top once; the caller
// then tells how the settings file was read, the medium and the folder's name.
struct CCheckInput {
    CCheckInput(const CDiscTree& disc, CDiscFiles& files, const CString& strMenuName);

    // The menu program, as opposed to a folder of its name.
    bool HasMenuProgram() const { return pMenu != nullptr && !pMenu->bFolder; }

    const CDiscTree& disc;       // sealed
    CDiscFiles& files;           // reads the programs' headers, autorun.inf and the page menu
    CString strMenuName;         // the menu program's file name at the disc's top
    const CDiscNode* pMenu;      // what bears that name there, or null; a folder where one stands there
    const CDiscNode* pSettings;  // what bears the settings file's name there, or null; a folder too
    SettingsState state;         // kSettingsMissing until told
    DWORD dwSettingsError;       // with kSettingsUnreadable, the error code of why
    const BYTE* pSettingsBytes;  // the settings file's bytes, when read
    size_t nSettingsBytes;
    const CMedium* pMedium;      // the medium the disc must fit on, or null
    CString strFolderName;       // the disc folder's name (GetDiscFolderName); empty for none, as for an image
};

// Checks a disc as the menu will see it and fills the report: the settings,
// the menu, what opening each item does, the disc's size, autorun entry and
// page menu, and the findings. The report's bImage and image, set before, tell a disc
// read from an image file. The menu's own code does the parsing, grouping
// and starts.
void CheckDisc(const CCheckInput& input, CDiscReport& report);
