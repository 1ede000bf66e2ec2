#pragma once
#include "disc/DiscTree.h"
#include "disc/ProgramHeader.h"
#include "findings/Media.h"
#include "report/DiscReport.h"

// The groups of findings that CheckDisc collects, each in a file of its own.

// The settings file's bytes and its language and viewer type tokens.
void FindSettingsFaults(const BYTE* pBytes, size_t nBytes, CDiscReport& report);
// Each document entry against the disc, and the documents no entry names.
void FindEntryFaults(const CDiscTree& disc, CDiscReport& report);
// Marks the node, the folders above it and everything below it as named by
// the entry, where no earlier entry did.
void MarkNamed(const CDiscNode* pNode, INT_PTR iEntry);
// The menu's shape: folders shown more than once, too few documents.
void FindMenuFaults(CDiscReport& report);
// The viewer type and the programs that opening needs.
void FindViewerFaults(CDiscReport& report);
// Every name and size on the disc as Windows and the mastering take them,
// and the autorun entry; after the entries, whose files count as needed.
void FindDiscFaults(const CDiscTree& disc, const CMedium* pMedium, CDiscFiles& files, CDiscReport& report);
// The programs at the disc's top, from their headers: the menu's format and
// word size, and the signatures of the menu, Pagestart.exe and Pagecheck.exe.
void FindProgramFaults(const CDiscTree& disc, CDiscFiles& files, CDiscReport& report);
