#pragma once
#include "DocumentGrouping.h"
#include "win32/CTreeCtrl.h"

// The tree of the document menu: the documents of the settings, grouped into
// folders, each openable item carrying its path as item data (a CString*,
// released when the item is deleted).
class CPagemereTreeCtrl : public CTreeCtrl, private CDocumentTreeBuilder {
public:
    // Loads the images and inserts the application's documents. The control
    // must be bound to its window.
    void FillTree();
    void InsertPaths(const CStringArray& paths, CString strPrefix, HTREEITEM hParent);
    // Deletes every item, the deepest first and each level's last first,
    // without recursion: the control's own deletion recurses once per level
    // and overflows the stack with a very deep tree.
    void DeleteAllItemsDeepestFirst();

protected:
    bool OnChildNotify(NMHDR* pNMHDR, LRESULT* pResult) override;

private:
    HTREEITEM InsertItem(const CString& strText, int nImage, HTREEITEM hParent) override;
    void SetItemPath(HTREEITEM hItem, CString* pstrPath) override;

    CImageList m_imageList;
};
