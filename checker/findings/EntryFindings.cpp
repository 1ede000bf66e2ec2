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

// The documents below the folder that no entry names, in the order of
// their paths.
void CollectUnlisted(const CDiscNode* pDocuments, const CNamedBy& named, CArray<const CDiscNode*>& aUnlisted,
                     CStringArray& astrPaths)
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
        aUnlisted.Add(aFound[aOrder[i]]);
        astrPaths.Add(astrFound[aOrder[i]]);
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

// Reports each missing document, naming an unlisted document that it likely
// means: one of the same name elsewhere (moved), else one whose path is one
// or two edits away (a typo). A document so named is not reported again as
// unlisted; the others are.
void ReportMissingDocuments(const CDiscNode* pDocuments, const CString& strFolder, const CNamedBy& named,
                            const CArray<INT_PTR>& aMissing, CDiscReport& report)
{
    CArray<const CDiscNode*> aUnlisted;
    CStringArray astrPaths;
    CArray<bool> aFolded;
    if (pDocuments != nullptr)
        CollectUnlisted(pDocuments, named, aUnlisted, astrPaths);
    for (INT_PTR i = 0; i < aUnlisted.GetSize(); ++i)
        aFolded.Add(false);
    // Where each unlisted document is, relative to the documents' folder.
    int nFolderPrefix = strFolder.GetLength() + 1;
    bool bSearch = aUnlisted.IsEmpty() || aMissing.GetSize() <= kMaxLikelyComparisons / aUnlisted.GetSize();

    for (INT_PTR k = 0; k < aMissing.GetSize(); ++k) {
        INT_PTR iEntry = aMissing[k];
        // The document an entry means is looked for without the blanks or
        // line breaks around it, which their own finding tells.
        CString strEntry = CleanToken(report.astrEntries[iEntry - 1]);
        bool bFolderEntry = strEntry.GetLength() > 0 && strEntry[strEntry.GetLength() - 1] == u'\\';
        CString strMessage, strCorrected;
        if (pDocuments == nullptr) {
            strMessage = "The disc has no folder " + QuoteVisibly(strFolder) +
                         ", so opening the entry shows an error or nothing: put the documents there.";
        } else {
            strMessage = "There is no such " + CString(bFolderEntry ? u"folder" : u"file") + u" in " +
                         QuoteVisibly(strFolder) + ", so opening the entry shows an error or nothing";
            INT_PTR iFound = -1;
            bool bMoved = false;
            if (!bFolderEntry && bSearch) {
                CString strName = GetLastName(strEntry);
                for (INT_PTR i = 0; i < aUnlisted.GetSize() && iFound < 0; ++i) {
                    if (CompareFolded(aUnlisted[i]->strName, strName) == 0)
                        iFound = i;
                }
                bMoved = iFound >= 0;
                for (INT_PTR i = 0; i < aUnlisted.GetSize() && iFound < 0; ++i) {
                    if (IsWithinTwoEdits(astrPaths[i].Mid(nFolderPrefix), strEntry))
                        iFound = i;
                }
            }
            if (iFound < 0) {
                strMessage += ": correct the entry or copy the document there.";
            } else {
                CString strFound = astrPaths[iFound].Mid(nFolderPrefix);
                strCorrected = strFound;
                const CDiscNode* pParent = aUnlisted[iFound]->pParent;
                strMessage += bMoved ? "; the disc has the document in " + QuoteVisibly(GetDiscPath(pParent)) +
                                           ": moved? Correct the entry to " + QuoteVisibly(strFound) + u"."
                                     : "; did you mean " + QuoteVisibly(strFound) +
                                           ", which no entry names? Correct the entry.";
                aFolded[iFound] = true;
            }
        }
        CFinding& finding = report.AddFinding(kError, u"document-missing", iEntry, strMessage);
        if (!strCorrected.IsEmpty())
            finding.AddEdit(kEditEntry, iEntry, strCorrected);
    }
    for (INT_PTR i = 0; i < astrPaths.GetSize(); ++i) {
        if (!aFolded[i])
            report.AddFinding(kNote, u"unlisted-document", 0,
                              "The document " + QuoteVisibly(astrPaths[i]) +
                                  " is on the disc but no entry names it, so the menu does not offer it: add an "
                                  "entry or leave it out of the disc.",
                              astrPaths[i]);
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
    ReportMissingDocuments(pDocuments, strFolder, named, aMissing, report);
    FindDuplicates(report);
}
