#pragma once
#include "DiscReport.h"
#include "DiscTree.h"
#include "ProgramHeader.h"

// How the settings file was found.
enum SettingsState { kSettingsRead, kSettingsMissing, kSettingsUnreadable };

// Checks a disc as the menu named strMenuName will see it, with the settings
// file's bytes when they could be read, and fills the report: the settings,
// the menu, what opening each item does, and the findings. The disc must be
// sealed; files reads the programs' headers. The menu's own code does the
// parsing, grouping and starts.
void CheckDisc(const CDiscTree& disc, CDiscFiles& files, const CString& strMenuName, SettingsState state,
               const BYTE* pBytes, size_t nBytes, CDiscReport& report);
