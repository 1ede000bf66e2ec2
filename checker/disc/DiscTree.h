#pragma once
#include "CArray.h"
#include "COwnedArray.h"
#include "CString.h"

#include <stdint.h>

// The files and folders of a disc that the checker looks at, held in memory
// so that every question about them is answered without the file system.
// Names are matched without regard to letter case (FoldCase), as Windows
// matches them.

struct CDiscNode {
    CString strName;
    bool bFolder;
    bool bUnlisted;              // a folder whose listing failed (GetListingFault)
    bool bHidden;                // hidden or a system file on Windows, which Explorer does not show
    uint64_t nSize;              // a file's size in bytes; 0 for a folder
    CDiscNode* pParent;          // null for the disc folder itself
    CArray<CDiscNode*> aChildren;  // in name order once the tree is sealed
    INT_PTR iIndex;                // its place among the tree's nodes, 0 for the disc folder
};

// Hands each file below the folder, at any depth, to visit (which takes a
// const CDiscNode*) until visit returns true; returns whether one did. The
// files and folders that skip names (it takes a const CDiscNode*) are left
// out, a folder with everything in it. Deep folders cost heap, not stack.
template <typename VISIT, typename SKIP>
bool VisitFilesBelow(const CDiscNode* pFolder, VISIT visit, SKIP skip)
{
    CArray<const CDiscNode*> aPending;
    aPending.Add(pFolder);
    while (!aPending.IsEmpty()) {
        const CDiscNode* p = aPending.RemoveLast();
        for (INT_PTR i = 0; i < p->aChildren.GetSize(); ++i) {
            const CDiscNode* pChild = p->aChildren[i];
            if (skip(pChild))
                continue;
            if (pChild->bFolder)
                aPending.Add(pChild);
            else if (visit(pChild))
                return true;
        }
    }
    return false;
}

// The same for every file below the folder.
template <typename VISIT>
bool VisitFilesBelow(const CDiscNode* pFolder, VISIT visit)
{
    return VisitFilesBelow(pFolder, visit, [](const CDiscNode*) { return false; });
}

class CDiscTree {
public:
    CDiscTree();

    CDiscNode* GetRoot() { return m_pRoot; }
    const CDiscNode* GetRoot() const { return m_pRoot; }
    // How many nodes the tree has, the disc folder included: each node's
    // iIndex is below it, so that a list of this size holds a value a node.
    INT_PTR GetNodeCount() const { return m_aNodes.GetSize(); }

    CDiscNode* AddChild(CDiscNode* pFolder, const CString& strName, bool bFolder, uint64_t nSize);
    // Adds a file by its path below the disc folder, with "\" between the
    // names, and every folder above it that is not there yet.
    void AddFile(const CString& strPath, uint64_t nSize = 0);
    // Puts every folder's children in name order; lookups need it.
    void Seal();
    // Takes the folder's files out of the tree, its folders staying. Their
    // nodes stay allocated, so that a list sized by GetNodeCount keeps its
    // places; the tree is sealed again once files are added.
    void RemoveFiles(CDiscNode* pFolder);

    // Marks the folder as one whose listing failed, for the reason given:
    // what it holds is missing from the tree, or part of it.
    void AddListingFault(CDiscNode* pFolder, const CString& strReason);
    // The reason of a folder marked bUnlisted.
    CString GetListingFault(const CDiscNode* pFolder) const;

    // The child of the folder whose name matches, preferring one with the
    // same letter case; null when none does.
    const CDiscNode* FindChild(const CDiscNode* pFolder, const CString& strName) const;
    // Follows a path below the folder the way Windows resolves it: "\" and "/"
    // both separate names, empty names and "." stay, ".." goes up, blanks and
    // dots at the end of a name are dropped. Null when a name is not found or
    // a file stands where a folder is needed. bExactCase tells whether every
    // name matched with its letter case.
    const CDiscNode* Find(const CDiscNode* pFolder, const CString& strPath, bool& bExactCase) const;

private:
    CDiscTree(const CDiscTree&) = delete;
    CDiscTree& operator=(const CDiscTree&) = delete;

    // A new node of the tree, not yet among its parent's children.
    CDiscNode* AddNode(CDiscNode* pParent, const CString& strName, bool bFolder, uint64_t nSize);

    // A folder whose listing failed, and the system's reason.
    struct CListingFault {
        const CDiscNode* pFolder;
        CString strReason;
    };

    COwnedArray<CDiscNode> m_aNodes;  // every node, the root first
    CDiscNode* m_pRoot;
    COwnedArray<CListingFault> m_aListingFaults;
};

// The full name of the node below the disc folder, with "\" between names.
CString GetDiscPath(const CDiscNode* pNode);
