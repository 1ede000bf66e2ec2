#pragma once
#include "CStringArray.h"

// The images of the document tree.
enum { kDocumentImage = 0, kFolderImage = 1 };

// The tree operations that grouping the document list needs. The menu's tree
// control supplies them (ui/PagemereTreeCtrl.cpp); the checker keeps the
// items in memory (checker/menuhost/MenuPreview.cpp); the tests record them
// (tests/unit/ui/RecordingTreeBuilder.cpp).
class CDocumentTreeBuilder {
public:
    // Inserts an item with the text, showing the image whether selected or
    // not, as the last child of hParent, carrying the path that opening it
    // hands to the viewer (null for none). The tree owns the string from
    // then on. The path goes in with the item: each further call that names
    // an item costs the control a search among its items.
    virtual HTREEITEM InsertItem(const CString& strText, int nImage, HTREEITEM hParent, CString* pstrPath) = 0;
    // Follows the insertion of an item with a path: the index in the list of
    // the entry it came from. The menu has no use for it; the checker names
    // entries by it.
    virtual void SetItemEntry(HTREEITEM hItem, INT_PTR iEntry)
    {
        (void)hItem;
        (void)iEntry;
    }

protected:
    ~CDocumentTreeBuilder() {}
};

// Inserts the document entries below hParent, in their order:
// - an entry without "\" becomes a document item;
// - an entry whose only "\" is its last character becomes a folder item of
//   its own, without children;
// - consecutive entries that share the text before their first "\" (a run:
//   entries of the first two kinds in between do not break it) become one
//   group folder, inserted where the run ends, holding the rest of each entry
//   grouped by the same rules. A run is only ever compared with the run in
//   progress, so one name can give several group folders of a level.
// Document and folder items carry their path: the prefix, with "/" turned
// into "\" and a "\" appended unless empty, then the folder names above the
// item, each followed by "\", then the item's text. Group folders carry none.
// Nesting depth costs heap, not stack: however deep an entry goes, it cannot
// exhaust the stack.
void InsertPaths(CDocumentTreeBuilder& tree, const CStringArray& paths, CString strPrefix, HTREEITEM hParent);
