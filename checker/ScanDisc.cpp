#include "ScanDisc.h"

#include "DiscAccess.h"
#include "TextCase.h"

namespace {

// Adds what a folder listing reports below one node.
class CNodeFiller : public CFolderVisitor {
public:
    CNodeFiller(CDiscTree& tree, CDiscNode* pFolder) : m_tree(tree), m_pFolder(pFolder) {}
    void OnEntry(const CString& strName, bool bFolder) override { m_tree.AddChild(m_pFolder, strName, bFolder); }

private:
    CDiscTree& m_tree;
    CDiscNode* m_pFolder;
};

bool IsScannedFolder(const CString& strName)
{
    return CompareFolded(strName, u"Data") == 0 || CompareFolded(strName, u"Viewer") == 0;
}

}  // namespace

bool ScanDisc(const CString& strDiscPath, CDiscTree& tree)
{
    CNodeFiller rootFiller(tree, tree.GetRoot());
    if (!ListFolder(strDiscPath, rootFiller))
        return false;

    // Folders still to list, with their paths on this machine; a list instead
    // of recursion, so that depth costs heap and not stack.
    CArray<CDiscNode*> aPending;
    CArray<CString*> aPaths;
    CDiscNode* pRoot = tree.GetRoot();
    for (INT_PTR i = 0; i < pRoot->aChildren.GetSize(); ++i) {
        CDiscNode* pChild = pRoot->aChildren[i];
        if (pChild->bFolder && IsScannedFolder(pChild->strName)) {
            aPending.Add(pChild);
            aPaths.Add(new CString(JoinPath(strDiscPath, pChild->strName)));
        }
    }
    while (!aPending.IsEmpty()) {
        CDiscNode* pFolder = aPending.RemoveLast();
        CString* pstrPath = aPaths.RemoveLast();
        CNodeFiller filler(tree, pFolder);
        ListFolder(*pstrPath, filler);
        for (INT_PTR i = 0; i < pFolder->aChildren.GetSize(); ++i) {
            if (pFolder->aChildren[i]->bFolder) {
                aPending.Add(pFolder->aChildren[i]);
                aPaths.Add(new CString(JoinPath(*pstrPath, pFolder->aChildren[i]->strName)));
            }
        }
        delete pstrPath;
    }
    tree.Seal();
    return true;
}
