// The menu's tree without a window: the menu's own grouping (InsertPaths)
// fills a tree kept in memory, whose items are then listed in the order the
// menu's tree control shows them. Not a seam: the checker uses it beside them.
#include "MenuPreview.h"

#include "ui/DocumentGrouping.h"

namespace {

// A tree that keeps each item with its first child and next sibling, so that
// the display order can be walked once everything is in.
class CPreviewTree : public CDocumentTreeBuilder {
public:
    struct CNode {
        CString strText;
        int nImage = kFolderImage;
        bool bOpens = false;  // it carries a path
        CString strPath;
        INT_PTR iEntry = 0;  // 1 for the first entry, 0 for none
        INT_PTR iFirstChild = -1;
        INT_PTR iLastChild = -1;
        INT_PTR iNextSibling = -1;
    };

    CPreviewTree() { m_aNodes.Add(new CNode); }

    HTREEITEM InsertItem(const CString& strText, int nImage, HTREEITEM hParent, CString* pstrPath) override
    {
        INT_PTR iParent = hParent == TVI_ROOT ? 0 : INT_PTR(hParent);
        INT_PTR iNode = m_aNodes.GetSize();
        CNode* pNode = m_aNodes.Add(new CNode);
        pNode->strText = strText;
        pNode->nImage = nImage;
        pNode->bOpens = pstrPath != nullptr;
        if (pstrPath != nullptr) {
            pNode->strPath.Swap(*pstrPath);
            delete pstrPath;
        }
        CNode& parent = m_aNodes[iParent];
        if (parent.iLastChild < 0)
            parent.iFirstChild = iNode;
        else
            m_aNodes[parent.iLastChild].iNextSibling = iNode;
        parent.iLastChild = iNode;
        return HTREEITEM(iNode);
    }

    void SetItemEntry(HTREEITEM hItem, INT_PTR iEntry) override { m_aNodes[INT_PTR(hItem)].iEntry = iEntry + 1; }

    // Moves the items into the list in display order.
    void TakeItems(COwnedArray<CMenuItem>& items)
    {
        // The next item to visit on each level; a list instead of recursion,
        // since a tree can be as deep as its longest entry.
        CArray<INT_PTR> stack;
        stack.Add(m_aNodes[0].iFirstChild);
        while (!stack.IsEmpty()) {
            INT_PTR iNode = stack[stack.GetSize() - 1];
            if (iNode < 0) {
                stack.RemoveLast();
                continue;
            }
            CNode& node = m_aNodes[iNode];
            stack[stack.GetSize() - 1] = node.iNextSibling;
            MenuItemKind kind = node.nImage == kDocumentImage ? kItemDocument
                                : node.bOpens                ? kItemFolder
                                                             : kItemGroup;
            CMenuItem* pItem = items.Add(new CMenuItem);
            pItem->nLevel = int(stack.GetSize());
            pItem->kind = kind;
            pItem->iEntry = node.iEntry;
            pItem->strText.Swap(node.strText);
            pItem->strPath.Swap(node.strPath);
            stack.Add(node.iFirstChild);
        }
    }

private:
    COwnedArray<CNode> m_aNodes;
};

// Gives each group the smallest entry below it, walking the items backwards:
// the items below a group are the deeper ones that follow it, each pending
// on the stack with the smallest entry of its own items.
void SetGroupEntries(COwnedArray<CMenuItem>& items)
{
    struct CPending {
        int nLevel;
        INT_PTR iFirstEntry;
    };
    CArray<CPending> stack;
    for (INT_PTR i = items.GetSize() - 1; i >= 0; --i) {
        CMenuItem& item = items[i];
        INT_PTR iFirst = item.iEntry;
        while (!stack.IsEmpty() && stack[stack.GetSize() - 1].nLevel > item.nLevel) {
            INT_PTR iBelow = stack.RemoveLast().iFirstEntry;
            if (iFirst == 0 || (iBelow != 0 && iBelow < iFirst))
                iFirst = iBelow;
        }
        if (item.kind == kItemGroup)
            item.iEntry = iFirst;
        stack.Add(CPending{item.nLevel, iFirst});
    }
}

}  // namespace

void PreviewMenu(const CStringArray& astrEntries, COwnedArray<CMenuItem>& items)
{
    CPreviewTree tree;
    InsertPaths(tree, astrEntries, CString(), TVI_ROOT);
    tree.TakeItems(items);
    SetGroupEntries(items);
}
