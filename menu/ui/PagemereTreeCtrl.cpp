#include "PagemereTreeCtrl.h"

#include "res/resource.h"
#include "settings/AppSettings.h"
#include "win32/Dpi.h"

namespace {

// The control deletes an item's children recursively, one call per level; a
// tree no deeper than this cannot exhaust the stack that way.
const int kSafeDepth = 1000;

// How deep the tree of the entries can go: one level more than the most
// backslashes in an entry.
int GetDepthBound(const CStringArray& astrEntries)
{
    int nDeepest = 0;
    for (INT_PTR i = 0; i < astrEntries.GetSize(); ++i) {
        const CString& strEntry = astrEntries[i];
        int nBackslashes = 0;
        for (int j = 0; j < strEntry.GetLength(); ++j)
            nBackslashes += strEntry[j] == u'\\';
        if (nBackslashes > nDeepest)
            nDeepest = nBackslashes;
    }
    return nDeepest + 1;
}

HTREEITEM GetLastChildItem(CTreeCtrl& tree, HTREEITEM hParent)
{
    HTREEITEM hLast = nullptr;
    for (HTREEITEM hItem = tree.GetChildItem(hParent); hItem != nullptr; hItem = tree.GetNextSiblingItem(hItem))
        hLast = hItem;
    return hLast;
}

}  // namespace

CPagemereTreeCtrl::CPagemereTreeCtrl() : m_nDepthBound(0) {}

void CPagemereTreeCtrl::FillTree(int nDpi)
{
    SetImages(nDpi);
    // One repaint when all is in, instead of one per inserted item.
    SetRedraw(FALSE);
    m_nDepthBound = GetDepthBound(GetDocuments());
    InsertPaths(GetDocuments(), CString(), TVI_ROOT);
    Expand(GetRootItem(), TVE_EXPAND);
    SetRedraw(TRUE);
    Invalidate();
}

void CPagemereTreeCtrl::OnDpiChanged(int nDpi)
{
    if (m_imageList.m_hImageList != nullptr)
        SetImages(nDpi);
}

void CPagemereTreeCtrl::SetImages(int nDpi)
{
    // The tree keeps its old list until it has the new one.
    HIMAGELIST hOldList = m_imageList.Detach();
    int nSize = GetSystemMetricForDpi(SM_CXSMICON, nDpi);
    m_imageList.Create(nSize, nSize, ILC_COLORDDB | ILC_MASK, 5, 5);
    // Image 0 the document mark, image 1 the folder.
    const UINT anIcons[] = {IDI_DOCUMENT, IDI_FOLDER};
    for (UINT nID : anIcons) {
        HICON hIcon = LoadIconOfSize(AfxGetResourceHandle(), nID, nSize);
        m_imageList.Add(hIcon);  // the list keeps a copy
        DestroyIcon(hIcon);
    }
    SetImageList(&m_imageList, TVSIL_NORMAL);
    if (hOldList != nullptr)
        ImageList_Destroy(hOldList);
}

void CPagemereTreeCtrl::InsertPaths(const CStringArray& paths, CString strPrefix, HTREEITEM hParent)
{
    ::InsertPaths(*this, paths, strPrefix, hParent);
}

void CPagemereTreeCtrl::DeleteDeepTree()
{
    if (m_nDepthBound <= kSafeDepth)
        return;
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

HTREEITEM CPagemereTreeCtrl::InsertItem(const CString& strText, int nImage, HTREEITEM hParent, CString* pstrPath)
{
    HTREEITEM hItem = CTreeCtrl::InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM, strText, nImage,
                                            nImage, 0, 0, reinterpret_cast<LPARAM>(pstrPath), hParent, TVI_LAST);
    // An item that did not go in is never deleted, so its path is freed here.
    if (hItem == nullptr)
        delete pstrPath;
    return hItem;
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
