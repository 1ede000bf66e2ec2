#pragma once
#include "disc/DiscTree.h"

// The marks of one check: for each node of the disc, the first entry (1 for
// the first) that names it, a file below it or a file that a start of its
// item needs; 0 for none. The disc itself stays untouched.
class CNamedBy {
public:
    explicit CNamedBy(const CDiscTree& disc);

    INT_PTR operator[](const CDiscNode* pNode) const { return m_aEntries[pNode->iIndex]; }
    // Marks the node, the folders above it and everything below it as named
    // by the entry, where no earlier entry did.
    void Mark(const CDiscNode* pNode, INT_PTR iEntry);

private:
    CNamedBy(const CNamedBy&) = delete;
    CNamedBy& operator=(const CNamedBy&) = delete;

    CArray<INT_PTR> m_aEntries;  // by the nodes' iIndex
};
