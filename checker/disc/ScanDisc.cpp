// The disc folder on this machine read into the tree, through the disc-access seam.
#include "ScanDisc.h"

#include "DiscAccess.h"

namespace {

// Adds what a folder listing reports below one node.
class CNodeFiller : public CFolderVisitor {
public:
    CNodeFiller(CDiscTree& tree, CDiscNode* pFolder) : m_tree(tree), m_pFolder(pFolder) {}
    void OnEntry(const CString& strName, bool bFolder, uint64_t nSize, bool bHidden) override
    {
        m_tree.AddChild(m_pFolder, strName, bFolder, nSize)->bHidden = bHidden;
    }

private:
    CDiscTree& m_tree;
    CDiscNode* m_pFolder;
};

// Keeps the files of a folder listing, for the tree once it is read whole.
class CFileList : public CFolderVisitor {
public:
    void OnEntry(const CString& strName, bool bFolder, uint64_t nSize, bool bHidden) override
    {
        if (!bFolder)
            m_files.Add(new CListedFile{strName, nSize, bHidden});
    }
    void AddTo(CDiscTree& tree, CDiscNode* pFolder) const
    {
        for (INT_PTR i = 0; i < m_files.GetSize(); ++i)
            tree.AddChild(pFolder, m_files[i].strName, false, m_files[i].nSize)->bHidden = m_files[i].bHidden;
    }

private:
    struct CListedFile {
        CString strName;
        uint64_t nSize;
        bool bHidden;
    };
    COwnedArray<CListedFile> m_files;
};

// A folder still to list, with its path on this machine.
struct CPendingFolder {
    CDiscNode* pNode;
    CString strPath;
};

}  // namespace

DWORD ScanDisc(const CString& strDiscPath, CDiscTree& tree)
{
    CNodeFiller rootFiller(tree, tree.GetRoot());
    DWORD dwError = ListFolder(strDiscPath, rootFiller);
    if (dwError != 0)
        return dwError;

    // A list instead of recursion, so that depth costs heap and not stack.
    COwnedArray<CPendingFolder> pending;
    CDiscNode* pRoot = tree.GetRoot();
    for (INT_PTR i = 0; i < pRoot->aChildren.GetSize(); ++i) {
        CDiscNode* pChild = pRoot->aChildren[i];
        if (pChild->bFolder)
            pending.Add(new CPendingFolder{pChild, JoinPath(strDiscPath, pChild->strName)});
    }
    while (!pending.IsEmpty()) {
        CDiscNode* pFolder = pending.GetLast().pNode;
        CString strPath;
        strPath.Swap(pending.GetLast().strPath);
        pending.RemoveLast();
        CNodeFiller filler(tree, pFolder);
        dwError = ListFolder(strPath, filler);
        if (dwError != 0)
            tree.AddListingFault(pFolder, DescribeSystemError(dwError));
        for (INT_PTR i = 0; i < pFolder->aChildren.GetSize(); ++i) {
            CDiscNode* pChild = pFolder->aChildren[i];
            if (pChild->bFolder)
                pending.Add(new CPendingFolder{pChild, JoinPath(strPath, pChild->strName)});
        }
    }
    tree.Seal();
    return 0;
}

DWORD RescanDiscTop(const CString& strDiscPath, CDiscTree& tree)
{
    CFileList files;
    DWORD dwError = ListFolder(strDiscPath, files);
    if (dwError != 0)
        return dwError;
    tree.RemoveFiles(tree.GetRoot());
    files.AddTo(tree, tree.GetRoot());
    tree.Seal();
    return 0;
}
