#pragma once
#include "disc/DiscTree.h"
#include "disc/ProgramHeader.h"
#include "findings/Media.h"
#include "report/DiscReport.h"

// How the settings file was found.
enum SettingsState { kSettingsRead, kSettingsMissing, kSettingsUnreadable };

// What a check looks at.
struct CCheckInput {
    const CDiscTree& disc;       // sealed
    CDiscFiles& files;           // reads the programs' headers
    CString strMenuName;         // the menu program's file name at the disc's top
    SettingsState state;
    const BYTE* pSettingsBytes;  // the settings file's bytes, when read
    size_t nSettingsBytes;
    const CMedium* pMedium;      // the medium the disc must fit on, or null
};

// Checks a disc as the menu will see it and fills the report: the settings,
// the menu, what opening each item does, the disc's size and autorun entry,
// and the findings. The report's bImage and image, set before, tell a disc
// read from an image file. The menu's own code does the parsing, grouping
// and starts.
void CheckDisc(const CCheckInput& input, CDiscReport& report);
