#pragma once
#include "disc/DiscTree.h"
#include "disc/ImageSystems.h"
#include "disc/ProgramHeader.h"
#include "findings/Media.h"
#include "report/DiscReport.h"

// How the settings file was found.
enum SettingsState { kSettingsRead, kSettingsMissing, kSettingsUnreadable };

// What the check of a disc image looks at besides the tree Windows reads.
struct CImageInput {
    CImageSystems systems;
    const CDiscTree* pJoliet;  // a bridge image's Joliet tree beside the UDF one read; else null
    CString strRockRidgeName;  // a name as Rock Ridge keeps it and as the plain
    CString strIso9660Name;    // ISO 9660 names cut it; empty when not known
};

// What a check looks at.
struct CCheckInput {
    const CDiscTree& disc;       // sealed
    CDiscFiles& files;           // reads the programs' headers
    CString strMenuName;         // the menu program's file name at the disc's top
    SettingsState state;
    const BYTE* pSettingsBytes;  // the settings file's bytes, when read
    size_t nSettingsBytes;
    const CMedium* pMedium;      // the medium the disc must fit on, or null
    const CImageInput* pImage;   // when the disc was read from an image file; else null
};

// Checks a disc as the menu will see it and fills the report: the settings,
// the menu, what opening each item does, the disc's size and autorun entry,
// and the findings. The menu's own
// code does the parsing, grouping and starts.
void CheckDisc(const CCheckInput& input, CDiscReport& report);
