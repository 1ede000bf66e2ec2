#pragma once
#include "findings/DiscCheck.h"
#include "findings/NamedBy.h"

// The groups of findings that CheckDisc collects, each in a file of its own.

// The settings file's bytes and its language and viewer type tokens.
void FindSettingsFaults(const BYTE* pBytes, size_t nBytes, CDiscReport& report);
// Each document entry, its text and what it names on the disc, and the
// documents no entry names; marks what each entry names. The findings about
// an entry's text concern the settings file of strSettingsPath.
void FindEntryFaults(const CDiscTree& disc, const CString& strSettingsPath, CNamedBy& named, CDiscReport& report);
// The menu's shape: folders shown more than once, too few documents.
void FindMenuFaults(CDiscReport& report);
// The viewer type and the programs that opening needs.
void FindViewerFaults(const CDiscTree& disc, CDiscReport& report);
// Every name and size on the disc as Windows and the mastering take them,
// the folders that could not be listed, the disc against the medium (once
// the report holds its size) and the files left over from making the disc;
// after the entries, whose files count as needed.
void FindDiscFaults(const CCheckInput& input, CNamedBy& named, CDiscReport& report);
// Reads the disc's autorun entry into the report and judges it: what
// inserting the disc starts, the icon the drive shows and the name it gives
// the disc against the folder's.
void CheckAutorun(const CCheckInput& input, CDiscReport& report);
// Reads the page menu at the disc's top into the report, and judges it
// against the menu of the settings (WritePageMenu), once the report holds
// that menu: the page of the menu's language, and one named for another.
void CheckPageMenu(const CCheckInput& input, CDiscReport& report);
// The programs at the disc's top, from their headers: the menu's format and
// word size, and the signatures of the menu, Pagestart.exe and Pagecheck.exe.
void FindProgramFaults(const CCheckInput& input, CDiscReport& report);
