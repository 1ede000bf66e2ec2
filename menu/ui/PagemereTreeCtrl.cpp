#include "PagemereTreeCtrl.h"

#include "app/settings/AppSettings.h"

#include "res/resource.h"

void CPagemereTreeCtrl::FillTree()
{
    m_imageList.Create(16, 16, ILC_COLORDDB | ILC_MASK, 5, 5);
    m_imageList.Add(LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCEW(IDI_DOCUMENT)));
    m_imageList.Add(LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCEW(IDI_FOLDER)));
    SetImageList(&m_imageList, TVSIL_NORMAL);
    // One repaint when all is in, instead of one per inserted item.
    SetRedraw(FALSE);
    InsertPaths(GetDocuments(), CString(), TVI_ROOT);
    Expand(GetRootItem(), TVE_EXPAND);
    SetRedraw(TRUE);
    Invalidate();
}

void CPagemereTreeCtrl::InsertPaths(const CStringArray& paths, CString strPrefix, HTREEITEM hParent)
{
    ::InsertPaths(*this, paths, strPrefix, hParent);
}

namespace {

HTREEITEM GetLastChildItem(CTreeCtrl& tree, HTREEITEM hParent)
{
    HTREEITEM hLast = nullptr;
    for (HTREEITEM hItem = tree.GetChildItem(hParent); hItem != nullptr; hItem = tree.GetNextSiblingItem(hItem))
        hLast = hItem;
    return hLast;
}

}  // namespace

void CPagemereTreeCtrl::DeleteAllItemsDeepestFirst()
{
    SetRedraw(FALSE);
    // Only leaves are deleted, so the control never recurses. Going from the
    // last sibling backwards leaves no later items for it to move up.
    HTREEITEM hItem = GetLastChildItem(*this, TVI_ROOT);
    while (hItem != nullptr) {
        if (HTREEITEM hChild = GetLastChildItem(*this, hItem)) {
            hItem = hChild;
            continue;
        }
        HTREEITEM hNext = GetPrevSiblingItem(hItem);
        if (hNext == nullptr)
            hNext = GetParentItem(hItem);
        DeleteItem(hItem);
        hItem = hNext;
    }
}

HTREEITEM CPagemereTreeCtrl::InsertItem(const CString& strText, int nImage, HTREEITEM hParent)
{
    return CTreeCtrl::InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE, strText, nImage, nImage, 0, 0, 0,
                                 hParent, TVI_LAST);
}

void CPagemereTreeCtrl::SetItemPath(HTREEITEM hItem, CString* pstrPath)
{
    SetItemData(hItem, reinterpret_cast<DWORD_PTR>(pstrPath));
}

bool CPagemereTreeCtrl::OnChildNotify(NMHDR* pNMHDR, LRESULT* pResult)
{
    // Every item, also when the window goes, is deleted with this notice.
    if (pNMHDR->code != TVN_DELETEITEMW)
        return false;
    delete reinterpret_cast<CString*>(reinterpret_cast<NMTREEVIEWW*>(pNMHDR)->itemOld.lParam);
    *pResult = 0;
    return true;
}
