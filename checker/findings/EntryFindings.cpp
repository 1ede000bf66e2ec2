// Findings about each document entry against the files on the disc.
#include "Findings.h"

#include "disc/DocumentTypes.h"
#include "report/TextFormat.h"

#include <algorithm>

namespace {

// Windows refuses a full path longer than this without its long-path forms.
const int kMaxPathLength = 259;

}  // namespace

void MarkNamed(const CDiscNode* pNode, INT_PTR iEntry)
{
    for (const CDiscNode* p = pNode->pParent; p != nullptr && p->iNamedBy == 0; p = p->pParent)
        p->iNamedBy = iEntry;
    CArray<const CDiscNode*> aPending;
    aPending.Add(pNode);
    while (!aPending.IsEmpty()) {
        const CDiscNode* p = aPending.RemoveLast();
        if (p->iNamedBy == 0)
            p->iNamedBy = iEntry;
        for (INT_PTR i = 0; i < p->aChildren.GetSize(); ++i)
            aPending.Add(p->aChildren[i]);
    }
}

namespace {

void FindDuplicates(CDiscReport& report)
{
    const CStringArray& astrEntries = report.astrEntries;
    CArray<INT_PTR> aOrder;
    for (INT_PTR i = 0; i < astrEntries.GetSize(); ++i)
        aOrder.Add(i);
    if (aOrder.GetSize() < 2)
        return;
    std::sort(&aOrder[0], &aOrder[0] + aOrder.GetSize(), [&](INT_PTR i1, INT_PTR i2) {
        int nResult = astrEntries[i1].Compare(astrEntries[i2].GetString());
        return nResult != 0 ? nResult < 0 : i1 < i2;
    });
    CArray<INT_PTR> aFirstOf;  // for each duplicate, in entry order: the entry it repeats
    for (INT_PTR i = 0; i < astrEntries.GetSize(); ++i)
        aFirstOf.Add(0);
    for (INT_PTR i = 1; i < aOrder.GetSize(); ++i) {
        INT_PTR iPrevious = aOrder[i - 1];
        if (astrEntries[aOrder[i]] == astrEntries[iPrevious])
            aFirstOf[aOrder[i]] = aFirstOf[iPrevious] != 0 ? aFirstOf[iPrevious] : iPrevious + 1;
    }
    for (INT_PTR i = 0; i < astrEntries.GetSize(); ++i) {
        if (aFirstOf[i] != 0)
            report.AddFinding(kWarning, u"duplicate-entry", i + 1,
                              u"The entry repeats entry " + FormatNumber(aFirstOf[i]) +
                                  u", so the menu shows the document twice: remove one of them.");
    }
}

void FindUnlisted(const CDiscNode* pDocuments, CDiscReport& report)
{
    CArray<const CDiscNode*> aUnlisted;
    VisitFilesBelow(pDocuments, [&](const CDiscNode* pFile) {
        if (pFile->iNamedBy == 0 && IsDocumentFile(pFile->strName))
            aUnlisted.Add(pFile);
        return false;
    });
    CStringArray astrPaths;
    for (INT_PTR i = 0; i < aUnlisted.GetSize(); ++i)
        astrPaths.Add(GetDiscPath(aUnlisted[i]));
    if (astrPaths.GetSize() > 1)
        std::sort(&astrPaths[0], &astrPaths[0] + astrPaths.GetSize(),
                  [](const CString& str1, const CString& str2) { return str1.Compare(str2.GetString()) < 0; });
    for (INT_PTR i = 0; i < astrPaths.GetSize(); ++i)
        report.AddFinding(kNote, u"unlisted-document", 0,
                          u"The document " + QuoteVisibly(astrPaths[i]) +
                              u" is on the disc but no entry names it, so the menu does not offer it: add an "
                              u"entry or leave it out of the disc.",
                          astrPaths[i]);
}

}  // namespace

void FindEntryFaults(const CDiscTree& disc, CDiscReport& report)
{
    const char16_t* pszFolder = GetDocumentFolderName(report.strViewerType);
    CString strFolder(pszFolder);
    const CDiscNode* pDocuments = disc.FindChild(disc.GetRoot(), strFolder);
    if (pDocuments != nullptr && !pDocuments->bFolder)
        pDocuments = nullptr;
    // The shortest full path an entry gets: the root of a drive, such as E:\.
    int nPathPrefix = 3 + strFolder.GetLength() + 1;

    for (INT_PTR i = 0; i < report.astrEntries.GetSize(); ++i) {
        const CString& strEntry = report.astrEntries[i];
        INT_PTR iEntry = i + 1;
        if (strEntry.Find(u'/') >= 0)
            report.AddFinding(kWarning, u"forward-slash", iEntry,
                              u"The entry holds \"/\", which the menu does not take as a folder separator: it "
                              u"shows the entry with its slashes and no folder; write \"\\\" instead.");
        if (nPathPrefix + strEntry.GetLength() > kMaxPathLength)
            report.AddFinding(kWarning, u"path-too-long", iEntry,
                              u"Even at the root of a drive the document's full path has " +
                                  FormatNumber(nPathPrefix + strEntry.GetLength()) +
                                  u" characters, more than the 259 that Windows programs open: use shorter names.");

        bool bExactCase = true;
        const CDiscNode* pNode = pDocuments != nullptr ? disc.Find(pDocuments, strEntry, bExactCase) : nullptr;
        bool bFolderEntry = strEntry.GetLength() > 0 && strEntry[strEntry.GetLength() - 1] == u'\\';
        if (pNode == nullptr || pNode == pDocuments || (bFolderEntry && !pNode->bFolder)) {
            report.AddFinding(kError, u"document-missing", iEntry,
                              pDocuments == nullptr
                                  ? u"The disc has no folder " + QuoteVisibly(strFolder) +
                                        u", so opening the entry shows an error or nothing: put the documents there."
                                  : u"There is no such " + CString(bFolderEntry ? u"folder" : u"file") + u" in " +
                                        QuoteVisibly(strFolder) +
                                        u", so opening the entry shows an error or nothing: correct the entry or "
                                        u"copy the document there.");
            continue;
        }
        if (!bExactCase)
            report.AddFinding(kNote, u"case-differs", iEntry,
                              u"The disc holds " + QuoteVisibly(GetDiscPath(pNode)) +
                                  u" with other letter case; Windows finds it all the same.",
                              GetDiscPath(pNode));
        MarkNamed(pNode, iEntry);
    }
    FindDuplicates(report);
    if (pDocuments != nullptr)
        FindUnlisted(pDocuments, report);
}
