#pragma once
#include "DiscTree.h"

// Fills the tree from the disc folder on this machine: every file and folder
// at any depth, with the files' sizes, since the whole folder goes onto the
// medium. A folder below that cannot be listed is marked so
// (AddListingFault), with the system's reason. The tree is sealed afterwards.
// Returns 0, or the system's error code when the disc folder itself cannot be
// listed.
DWORD ScanDisc(const CString& strDiscPath, CDiscTree& tree);

// Lists the disc folder again, after files were written or removed at its
// top, and makes the files at the top of the tree those listed; the folders
// keep what ScanDisc read, since nothing is written below the top. Returns
// 0, or the system's error code when the folder cannot be listed, the tree
// then left as it was.
DWORD RescanDiscTop(const CString& strDiscPath, CDiscTree& tree);
