// Findings about each document entry against the files on the disc.
#include "Findings.h"

#include "disc/Blanks.h"
#include "disc/DocumentTypes.h"
#include "disc/NameDistance.h"
#include "disc/TextCase.h"
#include "report/TextFormat.h"

#include "Utf8.h"

namespace {

// Windows refuses a full path longer than this without its long-path forms.
const int kMaxPathLength = 259;

void FindDuplicates(CDiscReport& report)
{
    const CStringArray& astrEntries = report.astrEntries;
    CArray<INT_PTR> aOrder;
    for (INT_PTR i = 0; i < astrEntries.GetSize(); ++i)
        aOrder.Add(i);
    if (aOrder.GetSize() < 2)
        return;
    aOrder.Sort([&](INT_PTR i1, INT_PTR i2) {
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
                              "The entry repeats entry " + FormatNumber(aFirstOf[i]) +
                                  ", so the menu shows the document twice: remove one of them.")
                .AddEdit(kEditRemoveEntry, i + 1);
    }
}

// The documents below the documents' folder that no entry names, in the
// order of their paths.
struct CUnlistedDocuments {
    CArray<const CDiscNode*> aNodes;
    CStringArray astrPaths;  // below the disc's top
    CArray<bool> aMeant;     // named by a missing entry's finding as the document it likely means
};

void CollectUnlisted(const CDiscNode* pDocuments, const CNamedBy& named, CUnlistedDocuments& unlisted)
{
    CArray<const CDiscNode*> aFound;
    CStringArray astrFound;
    VisitFilesBelow(pDocuments, [&](const CDiscNode* pFile) {
        if (named[pFile] == 0 && IsDocumentFile(pFile->strName)) {
            aFound.Add(pFile);
            astrFound.Add(GetDiscPath(pFile));
        }
        return false;
    });
    CArray<INT_PTR> aOrder;
    for (INT_PTR i = 0; i < aFound.GetSize(); ++i)
        aOrder.Add(i);
    if (aOrder.GetSize() > 1)
        aOrder.Sort([&](INT_PTR i1, INT_PTR i2) { return astrFound[i1].Compare(astrFound[i2].GetString()) < 0; });
    for (INT_PTR i = 0; i < aOrder.GetSize(); ++i) {
        unlisted.aNodes.Add(aFound[aOrder[i]]);
        unlisted.astrPaths.Add(astrFound[aOrder[i]]);
        unlisted.aMeant.Add(false);
    }
}

// The text after the last backslash.
CString GetLastName(const CString& strPath)
{
    int iSlash = strPath.ReverseFind(u'\\');
    return iSlash < 0 ? strPath : strPath.Mid(iSlash + 1);
}

// Comparisons of entry and unlisted document that the search for a likely
// document makes at most, so that a huge disc with many missing documents
// is checked in bounded time.
const INT_PTR kMaxLikelyComparisons = 4000000;

// The unlisted document that a missing file entry likely means: one of the
// same name elsewhere (bMoved), else one whose path below the documents'
// folder, nFolderPrefix characters in, is one or two edits away (a typo).
// -1 for none.
INT_PTR FindMeantDocument(const CString& strEntry, const CUnlistedDocuments& unlisted, int nFolderPrefix,
                          bool& bMoved)
{
    CString strName = GetLastName(strEntry);
    bMoved = true;
    for (INT_PTR i = 0; i < unlisted.aNodes.GetSize(); ++i) {
        if (CompareFolded(unlisted.aNodes[i]->strName, strName) == 0)
            return i;
    }
    bMoved = false;
    for (INT_PTR i = 0; i < unlisted.aNodes.GetSize(); ++i) {
        if (IsWithinTwoEdits(unlisted.astrPaths[i].Mid(nFolderPrefix), strEntry))
            return i;
    }
    return -1;
}

// What a missing document's finding says: the entry names nothing in the
// folder, and what to correct; pMeant, when not null, is the document it
// likely means, strMeant its path below the folder.
CString DescribeMissingDocument(const CString& strFolder, bool bFolderEntry, const CDiscNode* pMeant,
                                const CString& strMeant, bool bMoved)
{
    CString strMessage = "There is no such " + CString(bFolderEntry ? u"folder" : u"file") + u" in " +
                         QuoteVisibly(strFolder) + ", so opening the entry shows an error or nothing";
    if (pMeant == nullptr)
        return strMessage + ": correct the entry or copy the document there.";
    if (bMoved)
        return strMessage + "; the disc has the document in " + QuoteVisibly(GetDiscPath(pMeant->pParent)) +
               ": moved? Correct the entry to " + QuoteVisibly(strMeant) + u".";
    return strMessage + "; did you mean " + QuoteVisibly(strMeant) + ", which no entry names? Correct the entry.";
}

// Reports each missing document, naming an unlisted document that it likely
// means (FindMeantDocument) with the edit to it; marks that document meant.
void ReportMissingDocuments(const CDiscNode* pDocuments, const CString& strFolder, const CArray<INT_PTR>& aMissing,
                            CUnlistedDocuments& unlisted, CDiscReport& report)
{
    // Where each unlisted document is, relative to the documents' folder.
    int nFolderPrefix = strFolder.GetLength() + 1;
    INT_PTR nUnlisted = unlisted.aNodes.GetSize();
    bool bSearch = nUnlisted == 0 || aMissing.GetSize() <= kMaxLikelyComparisons / nUnlisted;

    for (INT_PTR k = 0; k < aMissing.GetSize(); ++k) {
        INT_PTR iEntry = aMissing[k];
        if (pDocuments == nullptr) {
            report.AddFinding(kError, u"document-missing", iEntry,
                              "The disc has no folder " + QuoteVisibly(strFolder) +
                                  ", so opening the entry shows an error or nothing: put the documents there.");
            continue;
        }
        // The document an entry means is looked for without the blanks or
        // line breaks around it, which their own finding tells.
        CString strEntry = CleanToken(report.astrEntries[iEntry - 1]);
        bool bFolderEntry = strEntry.GetLength() > 0 && strEntry[strEntry.GetLength() - 1] == u'\\';
        bool bMoved = false;
        INT_PTR iMeant = !bFolderEntry && bSearch ? FindMeantDocument(strEntry, unlisted, nFolderPrefix, bMoved) : -1;
        const CDiscNode* pMeant = iMeant >= 0 ? unlisted.aNodes[iMeant] : nullptr;
        CString strMeant = iMeant >= 0 ? unlisted.astrPaths[iMeant].Mid(nFolderPrefix) : CString();
        CString strMessage = DescribeMissingDocument(strFolder, bFolderEntry, pMeant, strMeant, bMoved);
        CFinding& finding = report.AddFinding(kError, u"document-missing", iEntry, strMessage);
        if (iMeant >= 0) {
            finding.AddEdit(kEditEntry, iEntry, strMeant);
            unlisted.aMeant[iMeant] = true;
        }
    }
}

// Reports each unlisted document that no missing entry's finding names.
void ReportUnlistedDocuments(const CUnlistedDocuments& unlisted, CDiscReport& report)
{
    for (INT_PTR i = 0; i < unlisted.astrPaths.GetSize(); ++i) {
        const CString& strPath = unlisted.astrPaths[i];
        if (!unlisted.aMeant[i])
            report.AddFinding(kNote, u"unlisted-document", 0,
                              "The document " + QuoteVisibly(strPath) +
                                  " is on the disc but no entry names it, so the menu does not offer it: add an "
                                  "entry or leave it out of the disc.",
                              strPath);
    }
}

}  // namespace

void FindEntryFaults(const CDiscTree& disc, CNamedBy& named, CDiscReport& report)
{
    const char16_t* pszFolder = GetDocumentFolderName(report.strViewerType);
    CString strFolder(pszFolder);
    const CDiscNode* pDocuments = disc.FindChild(disc.GetRoot(), strFolder);
    if (pDocuments != nullptr && !pDocuments->bFolder)
        pDocuments = nullptr;
    // The shortest full path an entry gets: the root of a drive, such as E:\.
    int nPathPrefix = 3 + strFolder.GetLength() + 1;

    CArray<INT_PTR> aMissing;  // the entries whose document is not there
    for (INT_PTR i = 0; i < report.astrEntries.GetSize(); ++i) {
        const CString& strEntry = report.astrEntries[i];
        INT_PTR iEntry = i + 1;
        if (strEntry.Find(u'/') >= 0)
            report.AddFinding(kWarning, u"forward-slash", iEntry,
                              "The entry holds \"/\", which the menu does not take as a folder separator: it "
                              "shows the entry with its slashes and no folder; write \"\\\" instead.")
                .AddEdit(kEditEntry, iEntry);
        if (nPathPrefix + strEntry.GetLength() > kMaxPathLength)
            report.AddFinding(kWarning, u"path-too-long", iEntry,
                              "Even at the root of a drive the document's full path has " +
                                  FormatNumber(nPathPrefix + strEntry.GetLength()) +
                                  " characters, more than the " + FormatNumber(kMaxPathLength) +
                                  " that Windows programs open: use shorter names.");

        bool bExactCase = true;
        const CDiscNode* pNode = pDocuments != nullptr ? disc.Find(pDocuments, strEntry, bExactCase) : nullptr;
        bool bFolderEntry = strEntry.GetLength() > 0 && strEntry[strEntry.GetLength() - 1] == u'\\';
        if (pNode == nullptr || pNode == pDocuments || (bFolderEntry && !pNode->bFolder)) {
            // A blank or line break around the entry is told as such, and the
            // document it means is named.
            CString strClean = CleanToken(strEntry);
            const CDiscNode* pMeant =
                pDocuments != nullptr && strClean != strEntry ? disc.Find(pDocuments, strClean, bExactCase) : nullptr;
            if (pMeant != nullptr && pMeant != pDocuments && !strClean.IsEmpty())
                named.Mark(pMeant, iEntry);
            else
                aMissing.Add(iEntry);
            continue;
        }
        if (!bExactCase) {
            // The entry as the disc spells it, a folder entry with its "\".
            CString strSpelt = GetDiscPath(pNode).Mid(strFolder.GetLength() + 1) + (bFolderEntry ? u"\\" : u"");
            report.AddFinding(kNote, u"case-differs", iEntry,
                              "The disc holds " + QuoteVisibly(GetDiscPath(pNode)) +
                                  " with other letter case; Windows finds it all the same.",
                              GetDiscPath(pNode))
                .AddEdit(kEditEntry, iEntry, strSpelt);
        }
        named.Mark(pNode, iEntry);
    }
    // Only once every entry has marked what it names.
    CUnlistedDocuments unlisted;
    if (pDocuments != nullptr)
        CollectUnlisted(pDocuments, named, unlisted);
    ReportMissingDocuments(pDocuments, strFolder, aMissing, unlisted, report);
    ReportUnlistedDocuments(unlisted, report);
    FindDuplicates(report);
}
