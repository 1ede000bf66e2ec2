#include "CArray.h"

namespace {

void SwapBytes(char* p1, char* p2, size_t nSize)
{
    for (size_t i = 0; i < nSize; ++i) {
        char c = p1[i];
        p1[i] = p2[i];
        p2[i] = c;
    }
}

// Lets the item at iRoot sink until neither child of it, below iEnd, goes
// after it: the heap's rule, each parent after its children.
void SiftDown(char* pItems, INT_PTR iRoot, INT_PTR iEnd, size_t nSize, IsBeforeFunction pfnIsBefore,
              const void* pContext)
{
    for (;;) {
        INT_PTR iChild = 2 * iRoot + 1;
        if (iChild >= iEnd)
            return;
        if (iChild + 1 < iEnd && pfnIsBefore(pItems + iChild * nSize, pItems + (iChild + 1) * nSize, pContext))
            ++iChild;
        if (!pfnIsBefore(pItems + iRoot * nSize, pItems + iChild * nSize, pContext))
            return;
        SwapBytes(pItems + iRoot * nSize, pItems + iChild * nSize, nSize);
        iRoot = iChild;
    }
}

}  // namespace

void SortItems(void* pItems, INT_PTR nCount, size_t nSize, IsBeforeFunction pfnIsBefore, const void* pContext)
{
    char* p = static_cast<char*>(pItems);
    for (INT_PTR i = nCount / 2; i-- > 0;)
        SiftDown(p, i, nCount, nSize, pfnIsBefore, pContext);
    // The heap's first item goes after every other: it moves to the end, and
    // the heap shrinks by one.
    for (INT_PTR iEnd = nCount - 1; iEnd > 0; --iEnd) {
        SwapBytes(p, p + iEnd * nSize, nSize);
        SiftDown(p, 0, iEnd, nSize, pfnIsBefore, pContext);
    }
}
