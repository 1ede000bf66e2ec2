#pragma once
#include "CStringArray.h"
#include "disc/DiscTree.h"

// Where init --update puts new entries among the entries it keeps, so that
// the menu shows each folder once and in the settings' order as far as the
// new entries go: a check right after the update finds no split folder and
// no order out of place about an entry the update wrote, whatever the kept
// entries' own order is.
//
// The menu groups consecutive entries of one folder, its names compared
// exactly, and at each level shows the documents before the folders (see
// ArrangeEntries). So a new document goes into the first run of its deepest
// folder that kept entries are in, among that run's own documents: where
// its name sorts among theirs when they are in Explorer's order
// (CompareNatural), else after them, before the run's first entry of a
// subfolder, so that the publisher's own order stays theirs; a document of
// a folder that no entry is in yet goes at the end of that run. Entries are written with the disc's names, so that a kept
// entry in other letter case is a folder of its own for the menu.
class CEntryPlaces {
public:
    // Reads the runs of the kept entries. pDocuments is the documents
    // folder, below which the entries name the disc's files.
    CEntryPlaces(const CDiscTree& disc, const CDiscNode* pDocuments, const CStringArray& astrKept);

    // Puts each new entry before the kept entry whose index aSlots gives (the
    // kept entries' count: after the last), where an entry that is gone stood,
    // when the menu shows its folders once and in order there; aPlaced tells
    // which were. Several at one place keep the order given, as far as the
    // menu shows them in it. The documents are below the documents folder,
    // the entries their paths there.
    void PlaceAtSlots(const CArray<const CDiscNode*>& aDocuments, const CStringArray& astrEntries,
                      const CArray<INT_PTR>& aSlots, CArray<bool>& aPlaced);
    // Puts the new entry where its folder's run takes it (see above); with
    // bInOrder where it sorts among the run's own documents when they are
    // in Explorer's order (the documents of one folder come in that order),
    // else after them, as a renamed document that cannot take its old place.
    void Place(const CDiscNode* pDocument, const CString& strEntry, bool bInOrder);

    // The kept and new entries in their order.
    void GetEntries(CStringArray& astrEntries) const;

private:
    CEntryPlaces(const CEntryPlaces&) = delete;
    CEntryPlaces& operator=(const CEntryPlaces&) = delete;

    // The first run of a folder's entries, as elements of the list: its
    // first, its last, and its first entry of a subfolder (or -1); and
    // whether it lies in the first run of every folder above it. A run that
    // does not (its folder's first entry comes after a split of a folder
    // above) takes no new entries.
    struct CRun {
        INT_PTR iStart;
        INT_PTR iEnd;
        INT_PTR iFirstFolder;
        bool bNested;
    };

    void ReadKeptRuns(const CStringArray& astrKept);
    // The folder above the document whose nested run is the deepest there
    // is: the documents folder at least.
    const CDiscNode* FindDeepestRun(const CDiscNode* pDocument) const;
    // The place where the document may stand before kept entry iSlot, as a
    // key for the order of several at one place; false where it may not.
    bool GetSlotKey(const CDiscNode* pDocument, INT_PTR iSlot, INT_PTR& nKey) const;
    // Puts the element of the entry before iBefore (-1: at the end) and
    // brings the runs of the folders above it up to date.
    void Insert(const CDiscNode* pDocument, const CString& strEntry, INT_PTR iBefore);
    INT_PTR GetDepth(const CDiscNode* pFolder) const;
    // The element before which a new document of the folder goes among the
    // own documents of the folder's run, iFirst up to iEnd (not included):
    // the first whose name sorts after its name when they are in Explorer's
    // order, else iEnd.
    INT_PTR FindSortedPlace(const CDiscNode* pFolder, const CString& strName, INT_PTR iFirst, INT_PTR iEnd);

    const CDiscTree& m_disc;
    const CDiscNode* m_pDocuments;
    INT_PTR m_nKept;
    CStringArray m_astrElements;  // the kept entries, then the new ones as they come
    CArray<INT_PTR> m_aNext;      // the list's order: the element after each one, or -1
    CArray<INT_PTR> m_aPrevious;
    INT_PTR m_iHead;
    INT_PTR m_iTail;
    CArray<CRun> m_aRuns;  // by the folder's iIndex; iStart -1 for a folder without entries
    // By the folder's iIndex: whether its run's own documents are in
    // Explorer's order (kOrderUnknown until a new document asks), and the
    // element that the last new one went before, where the next one's
    // search starts.
    enum OrderState : BYTE { kOrderUnknown, kOrderNatural, kOrderOwn };
    CArray<OrderState> m_aOrderStates;
    CArray<INT_PTR> m_aLastPlaces;
};
