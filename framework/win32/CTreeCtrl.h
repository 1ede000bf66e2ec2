#pragma once
#include "CImageList.h"
#include "CWnd.h"

// A tree-view control of a dialog.
class CTreeCtrl : public CWnd {
public:
    HTREEITEM InsertItem(UINT nMask, const CString& strItem, int nImage, int nSelectedImage, UINT nState,
                         UINT nStateMask, LPARAM lParam, HTREEITEM hParent, HTREEITEM hInsertAfter);
    DWORD_PTR GetItemData(HTREEITEM hItem);
    HTREEITEM GetNextItem(HTREEITEM hItem, UINT nCode);
    HTREEITEM GetRootItem() { return GetNextItem(nullptr, TVGN_ROOT); }
    HTREEITEM GetNextSiblingItem(HTREEITEM hItem) { return GetNextItem(hItem, TVGN_NEXT); }
    HTREEITEM GetPrevSiblingItem(HTREEITEM hItem) { return GetNextItem(hItem, TVGN_PREVIOUS); }
    HTREEITEM GetChildItem(HTREEITEM hItem) { return GetNextItem(hItem, TVGN_CHILD); }
    HTREEITEM GetParentItem(HTREEITEM hItem) { return GetNextItem(hItem, TVGN_PARENT); }
    HTREEITEM GetSelectedItem() { return GetNextItem(nullptr, TVGN_CARET); }
    BOOL Expand(HTREEITEM hItem, UINT nCode);
    // Deletes the item and everything below it; the control recurses once per level.
    BOOL DeleteItem(HTREEITEM hItem);
    BOOL GetItemRect(HTREEITEM hItem, LPRECT lpRect, BOOL bTextOnly);
    void SetImageList(CImageList* pImageList, int nImageListType);
};
