// The order of the entries in which the menu shows every folder once.
#include "MenuOrder.h"

#include "COwnedArray.h"


namespace {

// Entries that share the folder names before nOffset, in their order.
struct CLevel {
    CArray<INT_PTR> aEntries;
    int nOffset;
};

// The length of the entry's folder name at the level, or -1 for an item of
// its own: no "\" after the offset, or only one at its end.
int GetFolderNameLength(const CString& strEntry, int nOffset)
{
    int iSlash = strEntry.Find(u'\\', nOffset);
    return iSlash < 0 || iSlash == strEntry.GetLength() - 1 ? -1 : iSlash - nOffset;
}

int CompareFolderNames(const CString& str1, const CString& str2, int nOffset)
{
    int n1 = GetFolderNameLength(str1, nOffset), n2 = GetFolderNameLength(str2, nOffset);
    for (int i = 0; i < n1 && i < n2; ++i) {
        if (str1[nOffset + i] != str2[nOffset + i])
            return str1[nOffset + i] < str2[nOffset + i] ? -1 : 1;
    }
    return n1 - n2;
}

}  // namespace

void ArrangeEntries(const CStringArray& astrEntries, CArray<INT_PTR>& aOrder)
{
    aOrder.RemoveAll();
    // Depth costs heap, not stack: the levels still to write wait here, the
    // next one last.
    COwnedArray<CLevel> pending;
    CLevel* pTop = new CLevel;
    for (INT_PTR i = 0; i < astrEntries.GetSize(); ++i)
        pTop->aEntries.Add(i);
    pTop->nOffset = 0;
    pending.Add(pTop);
    while (!pending.IsEmpty()) {
        const CArray<INT_PTR>& aEntries = pending.GetLast().aEntries;
        int nOffset = pending.GetLast().nOffset;
        CArray<INT_PTR> aInFolders;
        for (INT_PTR i = 0; i < aEntries.GetSize(); ++i) {
            if (GetFolderNameLength(astrEntries[aEntries[i]], nOffset) < 0)
                aOrder.Add(aEntries[i]);
            else
                aInFolders.Add(aEntries[i]);
        }
        // The entries of one folder next to each other, in their order...
        if (aInFolders.GetSize() > 1)
            aInFolders.Sort([&](INT_PTR i1, INT_PTR i2) {
                int nResult = CompareFolderNames(astrEntries[i1], astrEntries[i2], nOffset);
                return nResult != 0 ? nResult < 0 : i1 < i2;
            });
        CArray<CLevel*> aFolders;
        for (INT_PTR i = 0; i < aInFolders.GetSize(); ++i) {
            if (i == 0 || CompareFolderNames(astrEntries[aInFolders[i - 1]], astrEntries[aInFolders[i]], nOffset) != 0) {
                CLevel* pFolder = new CLevel;
                pFolder->nOffset = nOffset + GetFolderNameLength(astrEntries[aInFolders[i]], nOffset) + 1;
                aFolders.Add(pFolder);
            }
            aFolders[aFolders.GetSize() - 1]->aEntries.Add(aInFolders[i]);
        }
        pending.RemoveLast();
        // ...and the folders in the order of their first entry, the first
        // one to be written last on the pending list.
        if (aFolders.GetSize() > 1)
            aFolders.Sort([](const CLevel* p1, const CLevel* p2) { return p1->aEntries[0] > p2->aEntries[0]; });
        for (INT_PTR i = 0; i < aFolders.GetSize(); ++i)
            pending.Add(aFolders[i]);
    }
}
