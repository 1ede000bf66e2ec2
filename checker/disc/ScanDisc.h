#pragma once
#include "DiscTree.h"

// Fills the tree from the disc folder on this machine: the files and folders
// at its top, and everything below its Data and Viewer folders (whatever
// their letter case), the only folders that the menu reaches into. Folders
// that cannot be read are left empty. The tree is sealed afterwards.
// Returns false when the disc folder itself cannot be read.
bool ScanDisc(const CString& strDiscPath, CDiscTree& tree);
