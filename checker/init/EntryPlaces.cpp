// Where init --update puts new entries among those it keeps.
#include "EntryPlaces.h"

#include "Memory.h"
#include "MenuOrder.h"
#include "NaturalOrder.h"
#include "paths/PathHelpers.h"

namespace {

// Keys of places at one slot that open runs come after those that close
// them; a depth stays far below it.
const INT_PTR kOpeningKey = INT_PTR(1) << 28;

// The length of the entry's folder name at the offset, or -1 for an item of
// its own there: no "\" after the offset, or only one at its end.
int GetFolderNameLength(const CString& strEntry, int nOffset)
{
    int iSlash = strEntry.Find(u'\\', nOffset);
    return iSlash < 0 || iSlash == strEntry.GetLength() - 1 ? -1 : iSlash - nOffset;
}

// True when both entries are in one folder's run at the offset, as the menu
// groups them: the same folder name there, exactly.
bool IsSameFolder(const CString& str1, const CString& str2, int nOffset)
{
    int n1 = GetFolderNameLength(str1, nOffset);
    if (n1 < 0 || n1 != GetFolderNameLength(str2, nOffset))
        return false;
    for (int i = 0; i < n1; ++i) {
        if (str1[nOffset + i] != str2[nOffset + i])
            return false;
    }
    return true;
}

template <typename TYPE>
void FillArray(CArray<TYPE>& array, INT_PTR nSize, TYPE value)
{
    if (!array.SetSize(nSize))
        AfxFailOutOfMemory();
    for (INT_PTR i = 0; i < nSize; ++i)
        array[i] = value;
}

// Orders the entries aOrder[iFirst] to aOrder[iEnd - 1], which go in at one
// place, as the menu shows them (ArrangeEntries): each folder once.
void ArrangeSameKeys(const CStringArray& astrEntries, CArray<INT_PTR>& aOrder, INT_PTR iFirst, INT_PTR iEnd)
{
    CStringArray astrGroup;
    CArray<INT_PTR> aGroup, aArranged;
    for (INT_PTR i = iFirst; i < iEnd; ++i) {
        astrGroup.Add(astrEntries[aOrder[i]]);
        aGroup.Add(aOrder[i]);
    }
    ArrangeEntries(astrGroup, aArranged);
    for (INT_PTR i = 0; i < aArranged.GetSize(); ++i)
        aOrder[iFirst + i] = aGroup[aArranged[i]];
}

}  // namespace

CEntryPlaces::CEntryPlaces(const CDiscTree& disc, const CDiscNode* pDocuments, const CStringArray& astrKept)
    : m_disc(disc), m_pDocuments(pDocuments), m_nKept(astrKept.GetSize()), m_iHead(-1), m_iTail(-1)
{
    FillArray(m_aRuns, disc.GetNodeCount(), CRun{-1, -1, -1, false});
    FillArray(m_aOrderStates, disc.GetNodeCount(), kOrderUnknown);
    FillArray(m_aLastPlaces, disc.GetNodeCount(), INT_PTR(-1));
    for (INT_PTR i = 0; i < astrKept.GetSize(); ++i) {
        m_astrElements.Add(astrKept[i]);
        m_aPrevious.Add(i - 1);
        m_aNext.Add(i + 1 < astrKept.GetSize() ? i + 1 : -1);
    }
    if (m_nKept > 0) {
        m_iHead = 0;
        m_iTail = m_nKept - 1;
    }
    ReadKeptRuns(astrKept);
}

void CEntryPlaces::ReadKeptRuns(const CStringArray& astrKept)
{
    // A run closed by an entry outside it stays as it was.
    CArray<bool> aClosed;
    FillArray(aClosed, m_disc.GetNodeCount(), false);
    for (INT_PTR i = 0; i < astrKept.GetSize(); ++i) {
        const CString& strEntry = astrKept[i];
        const CDiscNode* pFolder = m_pDocuments;
        bool bNested = true;  // this entry is in the first run of every folder so far
        for (int nOffset = 0;;) {
            CRun& run = m_aRuns[pFolder->iIndex];
            if (run.iStart < 0)
                run = CRun{i, i, -1, bNested};
            else if (!aClosed[pFolder->iIndex] && run.iEnd == i - 1)
                run.iEnd = i;
            else if (run.iEnd != i)
                aClosed[pFolder->iIndex] = true;
            int nName = GetFolderNameLength(strEntry, nOffset);
            if (nName < 0)
                break;
            bNested = bNested && run.bNested && run.iEnd == i;
            if (bNested && run.iFirstFolder < 0)
                run.iFirstFolder = i;
            // A folder name spelt otherwise than on the disc is a folder of
            // its own for the menu, and no new entry joins it.
            CString strName(strEntry.GetString() + nOffset, nName);
            const CDiscNode* pChild = m_disc.FindChild(pFolder, strName);
            if (pChild == nullptr || !pChild->bFolder || pChild->strName != strName)
                break;
            pFolder = pChild;
            nOffset += nName + 1;
        }
    }
}

INT_PTR CEntryPlaces::GetDepth(const CDiscNode* pFolder) const
{
    INT_PTR nDepth = 0;
    for (; pFolder != m_pDocuments; pFolder = pFolder->pParent)
        ++nDepth;
    return nDepth;
}

const CDiscNode* CEntryPlaces::FindDeepestRun(const CDiscNode* pDocument) const
{
    const CDiscNode* pFolder = pDocument->pParent;
    while (pFolder != m_pDocuments && !m_aRuns[pFolder->iIndex].bNested)
        pFolder = pFolder->pParent;
    return pFolder;
}

bool CEntryPlaces::GetSlotKey(const CDiscNode* pDocument, INT_PTR iSlot, INT_PTR& nKey) const
{
    const CDiscNode* pFolder = FindDeepestRun(pDocument);
    const CRun& run = m_aRuns[pFolder->iIndex];
    if (run.iStart < 0)
        return false;
    bool bDirect = pDocument->pParent == pFolder;
    // Kept entries are the list's first elements, in their order.
    INT_PTR iOwnEnd = run.iFirstFolder >= 0 ? run.iFirstFolder : run.iEnd + 1;
    if (iSlot < run.iStart || iSlot > run.iEnd + 1 || (bDirect ? iSlot > iOwnEnd : iSlot < iOwnEnd))
        return false;
    // A folder of its own must not part the run of a subfolder.
    int nOffset = GetDiscPath(pFolder).GetLength() - GetDiscPath(m_pDocuments).GetLength();
    if (!bDirect && iSlot > run.iStart && iSlot <= run.iEnd &&
        IsSameFolder(m_astrElements[iSlot - 1], m_astrElements[iSlot], nOffset > 0 ? nOffset : 0))
        return false;
    // At each level the documents come before the folders.
    INT_PTR nDepth = 2 * GetDepth(pFolder);
    nKey = iSlot == run.iEnd + 1 ? -nDepth - (bDirect ? 1 : 0) : kOpeningKey + nDepth + (bDirect ? 0 : 1);
    return true;
}

void CEntryPlaces::PlaceAtSlots(const CArray<const CDiscNode*>& aDocuments, const CStringArray& astrEntries,
                                const CArray<INT_PTR>& aSlots, CArray<bool>& aPlaced)
{
    // At one slot, the runs that end there take their new entries first,
    // the deepest first; then those that begin or go on there, the
    // shallowest first; a folder of its own after the documents of its
    // level. Those of one run and level keep their order, as far as the
    // menu shows them in it.
    CArray<INT_PTR> aOrder, aKeys;
    for (INT_PTR i = 0; i < aDocuments.GetSize(); ++i) {
        INT_PTR nKey = 0;
        bool bPlaceable = m_nKept > 0 && GetSlotKey(aDocuments[i], aSlots[i], nKey);
        aPlaced.Add(bPlaceable);
        aKeys.Add(nKey);
        if (bPlaceable)
            aOrder.Add(i);
    }
    // Renamed documents are few (UpdateSettings bounds them): each goes in
    // at its place, after those equal to it.
    for (INT_PTR i = 1; i < aOrder.GetSize(); ++i) {
        INT_PTR iMoved = aOrder[i], j = i;
        for (; j > 0; --j) {
            INT_PTR iBefore = aOrder[j - 1];
            if (aSlots[iBefore] < aSlots[iMoved] || (aSlots[iBefore] == aSlots[iMoved] && aKeys[iBefore] <= aKeys[iMoved]))
                break;
            aOrder[j] = iBefore;
        }
        aOrder[j] = iMoved;
    }
    for (INT_PTR iFirst = 0, iEnd; iFirst < aOrder.GetSize(); iFirst = iEnd) {
        iEnd = iFirst + 1;
        while (iEnd < aOrder.GetSize() && aSlots[aOrder[iEnd]] == aSlots[aOrder[iFirst]] &&
               aKeys[aOrder[iEnd]] == aKeys[aOrder[iFirst]])
            ++iEnd;
        if (iEnd - iFirst > 1)
            ArrangeSameKeys(astrEntries, aOrder, iFirst, iEnd);
    }
    for (INT_PTR i = 0; i < aOrder.GetSize(); ++i) {
        INT_PTR iSlot = aSlots[aOrder[i]];
        Insert(aDocuments[aOrder[i]], astrEntries[aOrder[i]], iSlot < m_nKept ? iSlot : -1);
    }
}

void CEntryPlaces::Place(const CDiscNode* pDocument, const CString& strEntry, bool bInOrder)
{
    const CDiscNode* pFolder = FindDeepestRun(pDocument);
    const CRun& run = m_aRuns[pFolder->iIndex];
    INT_PTR iBefore = -1;
    if (run.iStart >= 0) {
        bool bOwn = pDocument->pParent == pFolder;
        iBefore = bOwn && run.iFirstFolder >= 0 ? run.iFirstFolder : m_aNext[run.iEnd];
        if (bInOrder && bOwn && run.iFirstFolder != run.iStart)
            iBefore = FindSortedPlace(pFolder, pDocument->strName, run.iStart, iBefore);
    }
    Insert(pDocument, strEntry, iBefore);
}

INT_PTR CEntryPlaces::FindSortedPlace(const CDiscNode* pFolder, const CString& strName, INT_PTR iFirst, INT_PTR iEnd)
{
    OrderState& state = m_aOrderStates[pFolder->iIndex];
    if (state == kOrderUnknown) {
        state = kOrderNatural;
        for (INT_PTR i = iFirst; m_aNext[i] != iEnd && state == kOrderNatural; i = m_aNext[i]) {
            if (CompareNatural(GetFileName(m_astrElements[i]), GetFileName(m_astrElements[m_aNext[i]])) > 0)
                state = kOrderOwn;
        }
    }
    if (state == kOrderOwn)
        return iEnd;
    // The documents of one folder come in order: each search goes on from
    // where the last one stopped.
    INT_PTR& iLast = m_aLastPlaces[pFolder->iIndex];
    INT_PTR i = iLast >= 0 && m_aPrevious[iLast] >= 0 &&
                        CompareNatural(GetFileName(m_astrElements[m_aPrevious[iLast]]), strName) <= 0
                    ? iLast
                    : iFirst;
    while (i != iEnd && CompareNatural(GetFileName(m_astrElements[i]), strName) <= 0)
        i = m_aNext[i];
    iLast = i;
    return i;
}

void CEntryPlaces::Insert(const CDiscNode* pDocument, const CString& strEntry, INT_PTR iBefore)
{
    INT_PTR iNew = m_astrElements.Add(strEntry);
    INT_PTR iAfter = iBefore >= 0 ? m_aPrevious[iBefore] : m_iTail;
    m_aPrevious.Add(iAfter);
    m_aNext.Add(iBefore);
    (iAfter >= 0 ? m_aNext[iAfter] : m_iHead) = iNew;
    (iBefore >= 0 ? m_aPrevious[iBefore] : m_iTail) = iNew;
    for (const CDiscNode* pFolder = pDocument->pParent;; pFolder = pFolder->pParent) {
        CRun& run = m_aRuns[pFolder->iIndex];
        bool bSubfolder = pFolder != pDocument->pParent;
        // A run outside the first runs above is left behind: the new entry
        // begins the folder's run that the places below go by.
        if (!run.bNested) {
            run = CRun{iNew, iNew, bSubfolder ? iNew : -1, true};
        } else {
            if (run.iEnd == iAfter && iAfter >= 0)
                run.iEnd = iNew;
            if (run.iStart == iBefore && iBefore >= 0)
                run.iStart = iNew;
            if (bSubfolder && (run.iFirstFolder < 0 || run.iFirstFolder == iBefore))
                run.iFirstFolder = iNew;
        }
        if (pFolder == m_pDocuments)
            break;
    }
}

void CEntryPlaces::GetEntries(CStringArray& astrEntries) const
{
    for (INT_PTR i = m_iHead; i >= 0; i = m_aNext[i])
        astrEntries.Add(m_astrElements[i]);
}
