#pragma once
#include "DiscTree.h"

// Fills the tree from the disc folder on this machine: every file and folder
// at any depth, with the files' sizes, since the whole folder goes onto the
// medium. Folders that cannot be read are left empty. The tree is sealed
// afterwards.
// Returns false when the disc folder itself cannot be read.
bool ScanDisc(const CString& strDiscPath, CDiscTree& tree);
