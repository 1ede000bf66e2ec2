#pragma once
#include "DocumentGrouping.h"
#include "win32/CTreeCtrl.h"

// The tree of the document menu: the documents of the settings, grouped into
// folders, each openable item carrying its path as item data (a CString*,
// released when the item is deleted).
class CPagemereTreeCtrl : public CTreeCtrl, private CDocumentTreeBuilder {
public:
    CPagemereTreeCtrl();

    // Loads the images for the DPI and inserts the application's documents.
    // The control must be bound to its window.
    void FillTree(int nDpi);
    // Loads the images again for a new DPI, if the tree has images.
    void OnDpiChanged(int nDpi);
    void InsertPaths(const CStringArray& paths, CString strPrefix, HTREEITEM hParent);
    // Before the control goes: deletes the items of a tree too deep for the
    // control's own deletion, which recurses once per level, one leaf at a
    // time, the deepest first and each level's last first. A shallower tree
    // is left to the control.
    void DeleteDeepTree();

protected:
    bool OnChildNotify(NMHDR* pNMHDR, LRESULT* pResult) override;

private:
    // Makes the image list at the small-icon size of the DPI, from the images
    // of that size in the icons, and gives it to the tree.
    void SetImages(int nDpi);
    HTREEITEM InsertItem(const CString& strText, int nImage, HTREEITEM hParent, CString* pstrPath) override;

    CImageList m_imageList;
    int m_nDepthBound;  // how deep the filled tree can be
};
