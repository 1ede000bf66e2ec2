// The disc's files and folders in memory, found by name as Windows finds them.
#include "DiscTree.h"

#include "TextCase.h"


namespace {

bool IsSeparator(char16_t ch)
{
    return ch == u'\\' || ch == u'/';
}

// Folded order first, then exact order, so that names that differ only in
// case sit next to each other.
bool IsBefore(const CDiscNode* p1, const CDiscNode* p2)
{
    int nResult = CompareFolded(p1->strName, p2->strName);
    return nResult != 0 ? nResult < 0 : p1->strName.Compare(p2->strName.GetString()) < 0;
}

}  // namespace

CDiscTree::CDiscTree() : m_pRoot(AddNode(nullptr, CString(), true, 0)) {}

CDiscNode* CDiscTree::AddNode(CDiscNode* pParent, const CString& strName, bool bFolder, uint64_t nSize)
{
    CDiscNode* pNode = new CDiscNode();
    pNode->strName = strName;
    pNode->bFolder = bFolder;
    pNode->bUnlisted = false;
    pNode->bHidden = false;
    pNode->nSize = bFolder ? 0 : nSize;
    pNode->pParent = pParent;
    pNode->iIndex = m_aNodes.GetSize();
    return m_aNodes.Add(pNode);
}

CDiscNode* CDiscTree::AddChild(CDiscNode* pFolder, const CString& strName, bool bFolder, uint64_t nSize)
{
    CDiscNode* pNode = AddNode(pFolder, strName, bFolder, nSize);
    pFolder->aChildren.Add(pNode);
    return pNode;
}

void CDiscTree::AddFile(const CString& strPath, uint64_t nSize)
{
    CDiscNode* pFolder = m_pRoot;
    int iStart = 0;
    for (int iSlash = strPath.Find(u'\\'); iSlash >= 0; iSlash = strPath.Find(u'\\', iStart)) {
        CString strName(strPath.GetString() + iStart, iSlash - iStart);
        // Files usually arrive folder by folder: the newest child is looked at first.
        CDiscNode* pChild = nullptr;
        for (INT_PTR i = pFolder->aChildren.GetSize() - 1; i >= 0 && pChild == nullptr; --i) {
            if (pFolder->aChildren[i]->bFolder && pFolder->aChildren[i]->strName == strName)
                pChild = pFolder->aChildren[i];
        }
        pFolder = pChild != nullptr ? pChild : AddChild(pFolder, strName, true, 0);
        iStart = iSlash + 1;
    }
    AddChild(pFolder, strPath.Mid(iStart), false, nSize);
}

void CDiscTree::Seal()
{
    for (INT_PTR i = 0; i < m_aNodes.GetSize(); ++i) {
        CArray<CDiscNode*>& aChildren = m_aNodes[i].aChildren;
        if (aChildren.GetSize() > 1)
            aChildren.Sort([](const CDiscNode* p1, const CDiscNode* p2) { return IsBefore(p1, p2); });
    }
}

void CDiscTree::RemoveFiles(CDiscNode* pFolder)
{
    CArray<CDiscNode*>& aChildren = pFolder->aChildren;
    INT_PTR nKept = 0;
    for (INT_PTR i = 0; i < aChildren.GetSize(); ++i) {
        if (aChildren[i]->bFolder)
            aChildren[nKept++] = aChildren[i];
    }
    aChildren.Truncate(nKept);
}

void CDiscTree::AddListingFault(CDiscNode* pFolder, const CString& strReason)
{
    pFolder->bUnlisted = true;
    m_aListingFaults.Add(new CListingFault{pFolder, strReason});
}

CString CDiscTree::GetListingFault(const CDiscNode* pFolder) const
{
    for (INT_PTR i = 0; i < m_aListingFaults.GetSize(); ++i) {
        if (m_aListingFaults[i].pFolder == pFolder)
            return m_aListingFaults[i].strReason;
    }
    return CString();
}

const CDiscNode* CDiscTree::FindChild(const CDiscNode* pFolder, const CString& strName) const
{
    const CArray<CDiscNode*>& aChildren = pFolder->aChildren;
    INT_PTR iLow = 0;
    INT_PTR iHigh = aChildren.GetSize();
    while (iLow < iHigh) {
        INT_PTR iMiddle = iLow + (iHigh - iLow) / 2;
        if (CompareFolded(aChildren[iMiddle]->strName, strName) < 0)
            iLow = iMiddle + 1;
        else
            iHigh = iMiddle;
    }
    const CDiscNode* pFound = nullptr;
    for (INT_PTR i = iLow; i < aChildren.GetSize() && CompareFolded(aChildren[i]->strName, strName) == 0; ++i) {
        if (aChildren[i]->strName == strName)
            return aChildren[i];
        if (pFound == nullptr)
            pFound = aChildren[i];
    }
    return pFound;
}

const CDiscNode* CDiscTree::Find(const CDiscNode* pFolder, const CString& strPath, bool& bExactCase) const
{
    bExactCase = true;
    const CDiscNode* pNode = pFolder;
    int nPath = strPath.GetLength();
    for (int iStart = 0; iStart <= nPath;) {
        int iEnd = iStart;
        while (iEnd < nPath && !IsSeparator(strPath[iEnd]))
            ++iEnd;
        int nName = iEnd - iStart;
        while (nName > 0 && (strPath[iStart + nName - 1] == u' ' || strPath[iStart + nName - 1] == u'.') &&
               !(nName <= 2 && strPath[iStart] == u'.' && strPath[iStart + nName - 1] == u'.'))
            --nName;
        CString strName(strPath.GetString() + iStart, nName);
        iStart = iEnd + 1;
        if (strName.IsEmpty() || strName == u".")
            continue;
        if (!pNode->bFolder)
            return nullptr;
        if (strName == u"..") {
            if (pNode->pParent != nullptr)
                pNode = pNode->pParent;
            continue;
        }
        pNode = FindChild(pNode, strName);
        if (pNode == nullptr)
            return nullptr;
        bExactCase = bExactCase && pNode->strName == strName;
    }
    return pNode;
}

CString GetDiscPath(const CDiscNode* pNode)
{
    CString strPath;
    for (; pNode != nullptr && pNode->pParent != nullptr; pNode = pNode->pParent)
        strPath = strPath.IsEmpty() ? pNode->strName : pNode->strName + u"\\" + strPath;
    return strPath;
}
