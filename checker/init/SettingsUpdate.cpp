#include "SettingsUpdate.h"

#include "disc/DocumentTypes.h"
#include "Memory.h"
#include "SettingsDraft.h"
#include "Utf8.h"

#include <algorithm>
#include <functional>

namespace {

// A node of the disc and a kept entry that names it or lies inside it.
struct CNodeMark {
    const CDiscNode* pNode;
    INT_PTR iEntry;
};

// Marks on nodes, looked up by node: for each node the latest entry.
class CNodeMarks {
public:
    void Add(const CDiscNode* pNode, INT_PTR iEntry) { m_aMarks.Add(CNodeMark{pNode, iEntry}); }
    // Orders the marks for Find; by node, and each node's latest entry first.
    void Seal()
    {
        auto isBefore = [](const CNodeMark& m1, const CNodeMark& m2) {
            return m1.pNode != m2.pNode ? std::less<const CDiscNode*>()(m1.pNode, m2.pNode) : m1.iEntry > m2.iEntry;
        };
        if (m_aMarks.GetSize() > 1)
            std::sort(&m_aMarks[0], &m_aMarks[0] + m_aMarks.GetSize(), isBefore);
    }
    // The latest entry that marked the node, or -1.
    INT_PTR Find(const CDiscNode* pNode) const
    {
        const CNodeMark* pEnd = m_aMarks.GetData() + m_aMarks.GetSize();
        auto isBefore = [](const CNodeMark& m, const CDiscNode* p) { return std::less<const CDiscNode*>()(m.pNode, p); };
        const CNodeMark* pFound = std::lower_bound(m_aMarks.GetData(), pEnd, pNode, isBefore);
        return pFound != pEnd && pFound->pNode == pNode ? pFound->iEntry : -1;
    }

private:
    CArray<CNodeMark> m_aMarks;
};

// Keeps the entries that name something on the disc, as Windows finds it,
// and drops the others. Marks in named the files and folders below the
// documents folder that kept entries name; in runs, since the menu groups
// entries at "\" only, each folder that a kept entry's names before a "\"
// lead to from the documents folder, with the last kept entry inside it,
// where the folder's run ends. Returns the last kept entry at the top, or -1.
INT_PTR KeepOrDrop(const CDiscTree& disc, const CDiscNode* pDocuments, const CStringArray& astrOld,
                   CStringArray& astrKept, CStringArray& astrDropped, CNodeMarks& named, CNodeMarks& runs)
{
    INT_PTR iLastAtTop = -1;
    for (INT_PTR i = 0; i < astrOld.GetSize() && pDocuments != nullptr; ++i) {
        const CString& strEntry = astrOld[i];
        bool bExactCase;
        const CDiscNode* pNode = disc.Find(pDocuments, strEntry, bExactCase);
        if (pNode == nullptr) {
            astrDropped.Add(strEntry);
            continue;
        }
        INT_PTR iKept = astrKept.Add(strEntry);
        // ".." can lead above the documents folder, which names nothing.
        const CDiscNode* pAbove = pNode;
        while (pAbove != nullptr && pAbove != pDocuments)
            pAbove = pAbove->pParent;
        if (pAbove != nullptr && pNode != pDocuments)
            named.Add(pNode, iKept);
        int iStart = 0;
        const CDiscNode* pFolder = pDocuments;
        for (int iSlash = strEntry.Find(u'\\'); iSlash >= 0; iSlash = strEntry.Find(u'\\', iStart)) {
            pFolder = disc.FindChild(pFolder, CString(strEntry.GetString() + iStart, iSlash - iStart));
            if (pFolder == nullptr || !pFolder->bFolder)
                break;
            runs.Add(pFolder, iKept);
            iStart = iSlash + 1;
        }
        if (strEntry.Find(u'\\') < 0)
            iLastAtTop = iKept;
    }
    if (pDocuments == nullptr) {
        for (INT_PTR i = 0; i < astrOld.GetSize(); ++i)
            astrDropped.Add(astrOld[i]);
    }
    named.Seal();
    runs.Seal();
    return iLastAtTop;
}

// True when a kept entry names the document, or a folder above it.
bool IsNamed(const CDiscNode* pDocument, const CDiscNode* pDocuments, const CNodeMarks& named)
{
    for (const CDiscNode* p = pDocument; p != pDocuments; p = p->pParent) {
        if (named.Find(p) >= 0)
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
    const CDiscNode* pDocuments = disc.FindChild(disc.GetRoot(), GetDocumentFolderName(strType));
    if (pDocuments != nullptr && !pDocuments->bFolder)
        pDocuments = nullptr;
    CStringArray astrKept;
    CNodeMarks named, runs;
    INT_PTR iLastAtTop = KeepOrDrop(disc, pDocuments, old.astrEntries, astrKept, update.astrDropped, named, runs);

    // Each document that no kept entry names goes in after the end of the
    // run of its deepest folder that kept entries are in, or at the end:
    // lists by the kept entry they follow (the end last), in the draft's order.
    CStringArray astrDraft;
    DraftEntries(disc, strType, bAll, astrDraft);
    CArray<INT_PTR> aFirst, aLast, aNext;
    if (!aFirst.SetSize(astrKept.GetSize() + 1) || !aLast.SetSize(astrKept.GetSize() + 1) ||
        !aNext.SetSize(astrDraft.GetSize()))
        AfxFailOutOfMemory();
    for (INT_PTR i = 0; i <= astrKept.GetSize(); ++i)
        aFirst[i] = -1;
    for (INT_PTR i = 0; i < astrDraft.GetSize(); ++i) {
        bool bExactCase;
        const CDiscNode* pDocument = disc.Find(pDocuments, astrDraft[i], bExactCase);
        if (IsNamed(pDocument, pDocuments, named))
            continue;
        INT_PTR iAnchor = pDocument->pParent == pDocuments ? iLastAtTop : -1;
        for (const CDiscNode* p = pDocument->pParent; p != pDocuments && iAnchor < 0; p = p->pParent)
            iAnchor = runs.Find(p);
        INT_PTR iList = iAnchor >= 0 ? iAnchor : astrKept.GetSize();
        aNext[i] = -1;
        (aFirst[iList] < 0 ? aFirst[iList] : aNext[aLast[iList]]) = i;
        aLast[iList] = i;
    }
    for (INT_PTR iList = 0; iList <= astrKept.GetSize(); ++iList) {
        if (iList < astrKept.GetSize())
            settings.astrEntries.Add(astrKept[iList]);
        for (INT_PTR i = aFirst[iList]; i >= 0; i = aNext[i]) {
            settings.astrEntries.Add(astrDraft[i]);
            update.astrAdded.Add(astrDraft[i]);
        }
    }

    update.bChanged = pOld == nullptr || settings.strLanguage != old.strLanguage ||
                      settings.strViewerType != old.strViewerType || !update.astrAdded.IsEmpty() ||
                      !update.astrDropped.IsEmpty();
}
