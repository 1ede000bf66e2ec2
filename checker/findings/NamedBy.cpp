// For each node of the disc, the first entry that names it or needs it.
#include "NamedBy.h"

#include "Memory.h"

#include <string.h>

CNamedBy::CNamedBy(const CDiscTree& disc)
{
    // Far less than the nodes themselves took: short of it, the process ends
    // as it would have while the tree grew.
    if (!m_aEntries.SetSize(disc.GetNodeCount()))
        AfxFailOutOfMemory();
    memset(m_aEntries.GetData(), 0, size_t(m_aEntries.GetSize()) * sizeof(INT_PTR));
}

void CNamedBy::Mark(const CDiscNode* pNode, INT_PTR iEntry)
{
    for (const CDiscNode* p = pNode->pParent; p != nullptr && m_aEntries[p->iIndex] == 0; p = p->pParent)
        m_aEntries[p->iIndex] = iEntry;
    CArray<const CDiscNode*> aPending;
    aPending.Add(pNode);
    while (!aPending.IsEmpty()) {
        const CDiscNode* p = aPending.RemoveLast();
        if (m_aEntries[p->iIndex] == 0)
            m_aEntries[p->iIndex] = iEntry;
        for (INT_PTR i = 0; i < p->aChildren.GetSize(); ++i)
            aPending.Add(p->aChildren[i]);
    }
}
