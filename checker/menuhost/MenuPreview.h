#pragma once
#include "COwnedArray.h"
#include "CStringArray.h"

// The menu's items exactly as its tree shows them, made by the menu's own
// grouping (InsertPaths).

enum MenuItemKind {
    kItemDocument,  // an entry without a final "\"
    kItemFolder,    // an entry whose only "\" is its last character
    kItemGroup,     // a folder that grouping made; it has no path
};

struct CMenuItem {
    int nLevel;  // 1 for the top
    CString strText;
    MenuItemKind kind;
    CString strPath;  // what Open hands to the viewer; empty for a group
    INT_PTR iEntry;   // the entry it came from (1 for the first); for a group the first entry of its run
};

// Fills items with the menu of the entries, in display order (each item
// followed by the items below it).
void PreviewMenu(const CStringArray& astrEntries, COwnedArray<CMenuItem>& items);
