// The settings kept current with the disc: entries kept, added, dropped and renamed in place.
#include "SettingsUpdate.h"

#include "disc/Blanks.h"
#include "disc/DocumentTypes.h"
#include "disc/NameDistance.h"
#include "disc/TextCase.h"
#include "EntryPlaces.h"
#include "Memory.h"
#include "SettingsDraft.h"
#include "Utf8.h"

namespace {

// Keeps the entries that name something on the disc, as Windows finds it,
// and drops the others, noting where each stood: before which kept entry.
// Marks in aNamed, by iIndex, the files and folders below the documents
// folder that kept entries name.
void KeepOrDrop(const CDiscTree& disc, const CDiscNode* pDocuments, const CStringArray& astrOld,
                CStringArray& astrKept, CStringArray& astrDropped, CArray<INT_PTR>& aDroppedSlots,
                CArray<bool>& aNamed)
{
    if (!aNamed.SetSize(disc.GetNodeCount()))
        AfxFailOutOfMemory();
    for (INT_PTR i = 0; i < aNamed.GetSize(); ++i)
        aNamed[i] = false;
    for (INT_PTR i = 0; i < astrOld.GetSize(); ++i) {
        const CString& strEntry = astrOld[i];
        bool bExactCase;
        const CDiscNode* pNode = pDocuments != nullptr ? disc.Find(pDocuments, strEntry, bExactCase) : nullptr;
        // An entry that names its document once the blanks and line breaks
        // around it go, as the check reads it, is kept: the check tells the
        // slip, and fix mends it.
        if (pNode == nullptr && pDocuments != nullptr && !CleanToken(strEntry).IsEmpty())
            pNode = disc.Find(pDocuments, CleanToken(strEntry), bExactCase);
        if (pNode == nullptr) {
            astrDropped.Add(strEntry);
            aDroppedSlots.Add(astrKept.GetSize());
            continue;
        }
        astrKept.Add(strEntry);
        // ".." can lead above the documents folder, which names nothing.
        const CDiscNode* pAbove = pNode;
        while (pAbove != nullptr && pAbove != pDocuments)
            pAbove = pAbove->pParent;
        if (pAbove != nullptr && pNode != pDocuments)
            aNamed[pNode->iIndex] = true;
    }
}

bool IsDigit(char16_t ch)
{
    return ch >= u'0' && ch <= u'9';
}

// Whether the names are the same but for their numbers (a year, a part),
// letter case aside, and have at least one.
bool DiffersInNumbersOnly(const CString& str1, const CString& str2)
{
    int i1 = 0, i2 = 0;
    bool bNumber = false;
    while (i1 < str1.GetLength() && i2 < str2.GetLength()) {
        if (IsDigit(str1[i1]) && IsDigit(str2[i2])) {
            while (i1 < str1.GetLength() && IsDigit(str1[i1]))
                ++i1;
            while (i2 < str2.GetLength() && IsDigit(str2[i2]))
                ++i2;
            bNumber = true;
        } else if (FoldCase(str1[i1++]) != FoldCase(str2[i2++])) {
            return false;
        }
    }
    return bNumber && i1 == str1.GetLength() && i2 == str2.GetLength();
}

// The folder that a dropped entry was in, as Windows finds it, or null; a
// folder entry ("Forms\") has none, since only documents are renamed.
const CDiscNode* FindDroppedFolder(const CDiscTree& disc, const CDiscNode* pDocuments, const CString& strEntry,
                                   CString& strName)
{
    int iEnd = strEntry.GetLength();
    while (iEnd > 0 && strEntry[iEnd - 1] != u'\\' && strEntry[iEnd - 1] != u'/')
        --iEnd;
    strName = strEntry.Mid(iEnd);
    if (strName.IsEmpty())
        return nullptr;
    bool bExactCase;
    const CDiscNode* pFolder = iEnd == 0 ? pDocuments : disc.Find(pDocuments, strEntry.Left(iEnd), bExactCase);
    return pFolder != nullptr && pFolder->bFolder ? pFolder : nullptr;
}

// How far apart the names of a dropped entry and a new document of the same
// folder are: the edits between them, up to two; 3 for names the same but
// for their numbers; -1 for names too far apart to be one document renamed.
int GetRenameDistance(const CString& strOld, const CString& strNew)
{
    int nEdits = CountEditsUpToTwo(strOld, strNew);
    return nEdits <= 2 ? nEdits : DiffersInNumbersOnly(strOld, strNew) ? 3 : -1;
}

// Matches dropped entries and new documents one to one, as documents
// renamed (aRenamedAs, for each new document): the closest names first, so
// that each dropped entry gets its best new document; among equally close
// ones the file's order, then the draft's.
void MatchRenames(const CDiscTree& disc, const CDiscNode* pDocuments, const CStringArray& astrDropped,
                  const CArray<const CDiscNode*>& aNew, CArray<INT_PTR>& aRenamedAs)
{
    if (!aNew.IsEmpty() && astrDropped.GetSize() > kMaxNameComparisons / aNew.GetSize())
        return;
    CArray<const CDiscNode*> aFolders;
    CStringArray astrNames;
    CArray<int> aNearest;  // for each dropped entry, the distance of the closest new names left to it, or -1
    for (INT_PTR iDropped = 0; iDropped < astrDropped.GetSize(); ++iDropped) {
        CString strName;
        const CDiscNode* pFolder = FindDroppedFolder(disc, pDocuments, astrDropped[iDropped], strName);
        int nNearest = -1;
        for (INT_PTR i = 0; i < aNew.GetSize() && pFolder != nullptr && nNearest != 0; ++i) {
            int nDistance = aNew[i]->pParent == pFolder ? GetRenameDistance(strName, aNew[i]->strName) : -1;
            if (nDistance >= 0 && (nNearest < 0 || nDistance < nNearest))
                nNearest = nDistance;
        }
        aFolders.Add(pFolder);
        astrNames.Add(strName);
        aNearest.Add(nNearest);
    }
    // A dropped entry whose closest names were taken looks again at the
    // next distance.
    for (int nDistance = 0; nDistance <= 3; ++nDistance) {
        for (INT_PTR iDropped = 0; iDropped < astrDropped.GetSize(); ++iDropped) {
            if (aNearest[iDropped] != nDistance)
                continue;
            aNearest[iDropped] = nDistance < 3 ? nDistance + 1 : -1;
            for (INT_PTR i = 0; i < aNew.GetSize(); ++i) {
                if (aRenamedAs[i] < 0 && aNew[i]->pParent == aFolders[iDropped] &&
                    GetRenameDistance(astrNames[iDropped], aNew[i]->strName) == nDistance) {
                    aRenamedAs[i] = iDropped;
                    aNearest[iDropped] = -1;
                    break;
                }
            }
        }
    }
}

// True when a kept entry names the document, or a folder above it.
bool IsNamed(const CDiscNode* pDocument, const CDiscNode* pDocuments, const CArray<bool>& aNamed)
{
    for (const CDiscNode* p = pDocument; p != pDocuments; p = p->pParent) {
        if (aNamed[p->iIndex])
            return true;
    }
    return false;
}

}  // namespace

namespace {

// The language and viewer type to write: those given, else the file's,
// else "en" and the type that the disc's documents call for.
void ChooseTokens(const CDiscTree& disc, const CSettingsText& old, const CString& strLanguage,
                  const CString& strViewerType, CSettingsUpdate& update)
{
    CSettingsText& settings = update.settings;
    settings.strLanguage = !strLanguage.IsEmpty() ? strLanguage : !old.strLanguage.IsEmpty() ? old.strLanguage : kEnglishLanguage;
    settings.strViewerType = strViewerType.IsEmpty() ? old.strViewerType : strViewerType;
    if (settings.strViewerType.IsEmpty())
        settings.strViewerType = ChooseViewerType(disc, update.strViewerReason);
}

// The documents of the draft that no kept entry names, nor a folder entry
// above them (aNamed), with their entries, in the draft's order.
void FindNewDocuments(const CDiscTree& disc, const CDiscNode* pDocuments, const CStringArray& astrDraft,
                      const CArray<bool>& aNamed, CArray<const CDiscNode*>& aNew, CStringArray& astrNew)
{
    for (INT_PTR i = 0; i < astrDraft.GetSize(); ++i) {
        bool bExactCase;
        const CDiscNode* pDocument = disc.Find(pDocuments, astrDraft[i], bExactCase);
        if (!IsNamed(pDocument, pDocuments, aNamed)) {
            aNew.Add(pDocument);
            astrNew.Add(astrDraft[i]);
        }
    }
}

// For each dropped entry, the new document it was renamed to (MatchRenames),
// or -1; none while the documents folder changes with the viewer type.
void FindRenames(const CDiscTree& disc, const CDiscNode* pDocuments, bool bSameFolder, const CStringArray& astrDropped,
                 const CArray<const CDiscNode*>& aNew, CArray<INT_PTR>& aRenamedTo)
{
    CArray<INT_PTR> aRenamedAs;
    for (INT_PTR i = 0; i < aNew.GetSize(); ++i)
        aRenamedAs.Add(-1);
    if (bSameFolder)
        MatchRenames(disc, pDocuments, astrDropped, aNew, aRenamedAs);
    for (INT_PTR i = 0; i < astrDropped.GetSize(); ++i)
        aRenamedTo.Add(-1);
    for (INT_PTR i = 0; i < aNew.GetSize(); ++i) {
        if (aRenamedAs[i] >= 0)
            aRenamedTo[aRenamedAs[i]] = i;
    }
}

// Puts the renamed and the new documents among the kept entries (places)
// and tells each change in the update: each renamed document takes its old
// entry's place where it can, several at one place in the old entries'
// order; then the others, and the new ones where they sort.
void PlaceChanges(const CStringArray& astrDropped, const CArray<INT_PTR>& aDroppedSlots,
                  const CArray<const CDiscNode*>& aNew, const CStringArray& astrNew,
                  const CArray<INT_PTR>& aRenamedTo, CEntryPlaces& places, CSettingsUpdate& update)
{
    CArray<const CDiscNode*> aRenamed;
    CStringArray astrRenamed;
    CArray<INT_PTR> aSlots;
    CArray<bool> aPlaced;
    CArray<bool> aIsRenamed;
    for (INT_PTR i = 0; i < aNew.GetSize(); ++i)
        aIsRenamed.Add(false);
    for (INT_PTR i = 0; i < astrDropped.GetSize(); ++i) {
        INT_PTR iNew = aRenamedTo[i];
        if (iNew < 0) {
            update.astrDropped.Add(astrDropped[i]);
            continue;
        }
        aIsRenamed[iNew] = true;
        aRenamed.Add(aNew[iNew]);
        astrRenamed.Add(astrNew[iNew]);
        aSlots.Add(aDroppedSlots[i]);
        update.astrRenamedFrom.Add(astrDropped[i]);
        update.astrRenamedTo.Add(astrNew[iNew]);
    }
    places.PlaceAtSlots(aRenamed, astrRenamed, aSlots, aPlaced);
    for (INT_PTR i = 0; i < aRenamed.GetSize(); ++i) {
        if (!aPlaced[i])
            places.Place(aRenamed[i], astrRenamed[i], false);
    }
    for (INT_PTR i = 0; i < aNew.GetSize(); ++i) {
        if (!aIsRenamed[i]) {
            places.Place(aNew[i], astrNew[i], true);
            update.astrAdded.Add(astrNew[i]);
        }
    }
}

}  // namespace

void UpdateSettings(const CDiscTree& disc, const CSettingsText* pOld, const CString& strLanguage,
                    const CString& strViewerType, bool bAll, CSettingsUpdate& update)
{
    CSettingsText none;
    const CSettingsText& old = pOld != nullptr ? *pOld : none;
    CSettingsText& settings = update.settings;
    ChooseTokens(disc, old, strLanguage, strViewerType, update);

    // The type as its writer meant it, as the check reads it: a blank or a
    // line break around it is the check's finding, not another folder. The
    // menu reads it in any letter case.
    CString strType = GetMeantViewerType(settings.strViewerType);
    strType.MakeLower();
    const char16_t* pszFolder = GetDocumentFolderName(strType);
    const CDiscNode* pDocuments = disc.FindChild(disc.GetRoot(), pszFolder);
    if (pDocuments != nullptr && !pDocuments->bFolder)
        pDocuments = nullptr;
    if (pDocuments == nullptr && pOld != nullptr) {
        // Without the folder nothing below it can be seen: whether an
        // entry's document is gone, or which documents are new.
        for (INT_PTR i = 0; i < old.astrEntries.GetSize(); ++i)
            settings.astrEntries.Add(old.astrEntries[i]);
        update.strMissingFolder = pszFolder;
        update.bChanged = settings.strLanguage != old.strLanguage || settings.strViewerType != old.strViewerType;
        return;
    }
    CStringArray astrKept, astrDropped;
    CArray<INT_PTR> aDroppedSlots;
    CArray<bool> aNamed;
    KeepOrDrop(disc, pDocuments, old.astrEntries, astrKept, astrDropped, aDroppedSlots, aNamed);
    CStringArray astrDraft;
    DraftEntries(disc, strType, bAll, astrDraft, update.leftOut);
    CArray<const CDiscNode*> aNew;
    CStringArray astrNew;
    FindNewDocuments(disc, pDocuments, astrDraft, aNamed, aNew, astrNew);
    CArray<INT_PTR> aRenamedTo;
    bool bSameFolder = CString(pszFolder) == GetDocumentFolderName(GetMeantViewerType(old.strViewerType));
    FindRenames(disc, pDocuments, bSameFolder, astrDropped, aNew, aRenamedTo);
    CEntryPlaces places(disc, pDocuments, astrKept);
    PlaceChanges(astrDropped, aDroppedSlots, aNew, astrNew, aRenamedTo, places, update);
    places.GetEntries(settings.astrEntries);

    update.bChanged = pOld == nullptr || settings.strLanguage != old.strLanguage ||
                      settings.strViewerType != old.strViewerType || !aNew.IsEmpty() || !astrDropped.IsEmpty();
}
