#include "SettingsUpdate.h"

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

bool SplitSettings(const BYTE* pBytes, size_t nBytes, CSettingsText& settings)
{
    size_t nText = 0;
    while (nText < nBytes && pBytes[nText] != 0)
        ++nText;
    CString strText;
    if (nText > 0x7FFFFFFF || !ConvertUtf8ToUtf16(reinterpret_cast<const char*>(pBytes), int(nText), strText))
        return false;
    INT_PTR nToken = 0;
    for (int iStart = 0; iStart < strText.GetLength();) {
        int iEnd = strText.Find(u';', iStart);
        if (iEnd < 0)
            iEnd = strText.GetLength();
        if (iEnd > iStart) {
            CString strToken(strText.GetString() + iStart, iEnd - iStart);
            if (nToken == 0)
                settings.strLanguage.Swap(strToken);
            else if (nToken == 1)
                settings.strViewerType.Swap(strToken);
            else
                settings.astrEntries.Add(strToken);
            ++nToken;
        }
        iStart = iEnd + 1;
    }
    return true;
}

void UpdateSettings(const CDiscTree& disc, const CSettingsText* pOld, const CString& strLanguage,
                    const CString& strViewerType, bool bAll, CSettingsUpdate& update)
{
    CSettingsText none;
    const CSettingsText& old = pOld != nullptr ? *pOld : none;
    CSettingsText& settings = update.settings;
    settings.strLanguage = !strLanguage.IsEmpty() ? strLanguage : !old.strLanguage.IsEmpty() ? old.strLanguage : u"en";
    settings.strViewerType = strViewerType.IsEmpty() ? old.strViewerType : strViewerType;
    if (settings.strViewerType.IsEmpty())
        settings.strViewerType = ChooseViewerType(disc, update.strViewerReason);

    // The menu reads the viewer type in any letter case.
    CString strType = settings.strViewerType;
    strType.MakeLower();
    const char16_t* pszFolder = GetDocumentFolderName(strType);
    const CDiscNode* pDocuments = disc.FindChild(disc.GetRoot(), pszFolder);
    if (pDocuments != nullptr && !pDocuments->bFolder)
        pDocuments = nullptr;
    CStringArray astrKept, astrDropped;
    CArray<INT_PTR> aDroppedSlots;
    CArray<bool> aNamed;
    KeepOrDrop(disc, pDocuments, old.astrEntries, astrKept, astrDropped, aDroppedSlots, aNamed);
    CStringArray astrDraft;
    DraftEntries(disc, strType, bAll, astrDraft);

    // The documents that no kept entry names, nor a folder entry above them.
    CArray<const CDiscNode*> aNew;
    CStringArray astrNew;
    for (INT_PTR i = 0; i < astrDraft.GetSize(); ++i) {
        bool bExactCase;
        const CDiscNode* pDocument = disc.Find(pDocuments, astrDraft[i], bExactCase);
        if (!IsNamed(pDocument, pDocuments, aNamed)) {
            aNew.Add(pDocument);
            astrNew.Add(astrDraft[i]);
        }
    }

    // A dropped entry and a new document of the same folder, with a name
    // close to it, are one document renamed, while the entries stay below
    // the same folder: the first such document, in the draft's order.
    CArray<INT_PTR> aRenamedAs;  // for each new document, the dropped entry it renames, or -1
    for (INT_PTR i = 0; i < aNew.GetSize(); ++i)
        aRenamedAs.Add(-1);
    // Only a bounded number of names is compared, so that a huge disc with
    // many gone entries is updated in bounded time.
    const INT_PTR kMaxRenameComparisons = 4000000;
    bool bSearch = CString(pszFolder) == GetDocumentFolderName(old.strViewerType) &&
                   (aNew.IsEmpty() || astrDropped.GetSize() <= kMaxRenameComparisons / aNew.GetSize());
    for (INT_PTR iDropped = 0; iDropped < astrDropped.GetSize() && bSearch; ++iDropped) {
        CString strName;
        const CDiscNode* pFolder = FindDroppedFolder(disc, pDocuments, astrDropped[iDropped], strName);
        for (INT_PTR i = 0; i < aNew.GetSize() && pFolder != nullptr; ++i) {
            const CString& strNewName = aNew[i]->strName;
            if (aRenamedAs[i] < 0 && aNew[i]->pParent == pFolder &&
                (IsWithinTwoEdits(strName, strNewName) || DiffersInNumbersOnly(strName, strNewName))) {
                aRenamedAs[i] = iDropped;
                break;
            }
        }
    }

    if (pDocuments != nullptr) {
        CEntryPlaces places(disc, pDocuments, astrKept);
        // A renamed document takes the old entry's place where it can.
        CArray<const CDiscNode*> aRenamed;
        CStringArray astrRenamed;
        CArray<INT_PTR> aSlots;
        CArray<bool> aPlaced;
        for (INT_PTR i = 0; i < aNew.GetSize(); ++i) {
            if (aRenamedAs[i] >= 0) {
                aRenamed.Add(aNew[i]);
                astrRenamed.Add(astrNew[i]);
                aSlots.Add(aDroppedSlots[aRenamedAs[i]]);
            }
        }
        places.PlaceAtSlots(aRenamed, astrRenamed, aSlots, aPlaced);
        for (INT_PTR i = 0, iRenamed = 0; i < aNew.GetSize(); ++i) {
            if (aRenamedAs[i] < 0 || !aPlaced[iRenamed++])
                places.Place(aNew[i], astrNew[i]);
        }
        places.GetEntries(settings.astrEntries);
    }

    CArray<bool> aRenamedFrom;
    for (INT_PTR i = 0; i < astrDropped.GetSize(); ++i)
        aRenamedFrom.Add(false);
    for (INT_PTR i = 0; i < aNew.GetSize(); ++i) {
        if (aRenamedAs[i] < 0) {
            update.astrAdded.Add(astrNew[i]);
        } else {
            update.astrRenamedFrom.Add(astrDropped[aRenamedAs[i]]);
            update.astrRenamedTo.Add(astrNew[i]);
            aRenamedFrom[aRenamedAs[i]] = true;
        }
    }
    for (INT_PTR i = 0; i < astrDropped.GetSize(); ++i) {
        if (!aRenamedFrom[i])
            update.astrDropped.Add(astrDropped[i]);
    }

    update.bChanged = pOld == nullptr || settings.strLanguage != old.strLanguage ||
                      settings.strViewerType != old.strViewerType || !aNew.IsEmpty() || !astrDropped.IsEmpty();
}
