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

// True when an entry of the document's path below the documents folder
// opens it: the settings can hold the path (no ";") and Windows finds the
// document by it (no name that Windows changes or refuses on the way).
bool CanBeNamed(const CDiscTree& disc, const CDiscNode* pDocuments, const CDiscNode* pDocument,
                const CString& strPath)
{
    bool bExactCase;
    return strPath.Find(u';') < 0 && disc.Find(pDocuments, strPath, bExactCase) == pDocument && bExactCase;
}

// The unlisted document that a missing file entry likely means: one of the
// same name elsewhere (bMoved), else one whose path below the documents'
// folder, nFolderPrefix characters in, is one or two edits away (a typo);
// only one that an entry can name (CanBeNamed). -1 for none.
INT_PTR FindMeantDocument(const CDiscTree& disc, const CDiscNode* pDocuments, const CString& strEntry,
                          const CUnlistedDocuments& unlisted, int nFolderPrefix, bool& bMoved)
{
    CString strName = GetLastName(strEntry);
    auto canBeNamed = [&](INT_PTR i) {
        return CanBeNamed(disc, pDocuments, unlisted.aNodes[i], unlisted.astrPaths[i].Mid(nFolderPrefix));
    };
    bMoved = true;
    for (INT_PTR i = 0; i < unlisted.aNodes.GetSize(); ++i) {
        if (CompareFolded(unlisted.aNodes[i]->strName, strName) == 0 && canBeNamed(i))
            return i;
    }
    bMoved = false;
    for (INT_PTR i = 0; i < unlisted.aNodes.GetSize(); ++i) {
        if (IsWithinTwoEdits(unlisted.astrPaths[i].Mid(nFolderPrefix), strEntry) && canBeNamed(i))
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

// True when the settings' bytes are mended before their entries are edited
// (an invalid-utf8 finding with its edit): the names read from them are not
// those the file means, so no document is named as meant by one.
bool AreBytesMended(const CDiscReport& report)
{
    for (INT_PTR i = 0; i < report.findings.GetSize(); ++i) {
        if (CString(report.findings[i].pszCode) == u"invalid-utf8" && !report.findings[i].edits.IsEmpty())
            return true;
    }
    return false;
}

// Reports each missing document, naming an unlisted document that it likely
// means (FindMeantDocument) with the edit to it, which becomes the entry's
// text in astrEdited; marks that document meant.
void ReportMissingDocuments(const CDiscTree& disc, const CDiscNode* pDocuments, const CString& strFolder,
                            const CArray<INT_PTR>& aMissing, CUnlistedDocuments& unlisted, CStringArray& astrEdited,
                            CDiscReport& report)
{
    // Where each unlisted document is, relative to the documents' folder.
    int nFolderPrefix = strFolder.GetLength() + 1;
    INT_PTR nUnlisted = unlisted.aNodes.GetSize();
    bool bSearch = (nUnlisted == 0 || aMissing.GetSize() <= kMaxNameComparisons / nUnlisted) && !AreBytesMended(report);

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
        const CString& strEntry = astrEdited[iEntry - 1];
        bool bFolderEntry = strEntry.GetLength() > 0 && strEntry[strEntry.GetLength() - 1] == u'\\';
        bool bMoved = false;
        INT_PTR iMeant = !bFolderEntry && !strEntry.IsEmpty() && bSearch
                             ? FindMeantDocument(disc, pDocuments, strEntry, unlisted, nFolderPrefix, bMoved)
                             : -1;
        const CDiscNode* pMeant = iMeant >= 0 ? unlisted.aNodes[iMeant] : nullptr;
        CString strMeant = iMeant >= 0 ? unlisted.astrPaths[iMeant].Mid(nFolderPrefix) : CString();
        CString strMessage = DescribeMissingDocument(strFolder, bFolderEntry, pMeant, strMeant, bMoved);
        CFinding& finding = report.AddFinding(kError, u"document-missing", iEntry, strMessage);
        if (iMeant >= 0) {
            finding.AddEdit(kEditEntry, iEntry);
            astrEdited[iEntry - 1] = strMeant;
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

// The entry as an edit of it writes it: without the line breaks around it
// and the blanks at its end, with "\" for "/"; without the blanks at its
// start too, unless the name on the disc starts with them (Windows keeps a
// blank at the start of a name, only one at its end goes); spelt as the disc
// spells what it names. bKeptBlanks tells that the blanks at its start stay.
CString EditEntry(const CDiscTree& disc, const CDiscNode* pDocuments, const CString& strEntry, bool& bKeptBlanks)
{
    CString strClean = CleanToken(strEntry);
    bKeptBlanks = false;
    if (pDocuments == nullptr || strClean.IsEmpty())
        return strClean;
    int iBlanks = 0;
    while (iBlanks < strEntry.GetLength() && (strEntry[iBlanks] == u'\r' || strEntry[iBlanks] == u'\n'))
        ++iBlanks;
    int iName = iBlanks;
    while (iName < strEntry.GetLength() && IsBlank(strEntry[iName]))
        ++iName;
    bool bExactCase = true;
    const CDiscNode* pNode = nullptr;
    if (iName > iBlanks) {
        CString strKept = CString(strEntry.GetString() + iBlanks, iName - iBlanks) + strClean;
        pNode = disc.Find(pDocuments, strKept, bExactCase);
        bKeptBlanks = pNode != nullptr && pNode != pDocuments;
        if (bKeptBlanks)
            strClean = strKept;
    }
    if (!bKeptBlanks)
        pNode = disc.Find(pDocuments, strClean, bExactCase);
    bool bFolderEntry = strClean[strClean.GetLength() - 1] == u'\\';
    if (pNode == nullptr || pNode == pDocuments || bExactCase || (bFolderEntry && !pNode->bFolder))
        return strClean;
    // The entry as the disc spells it, a folder entry with its "\".
    return GetDiscPath(pNode).Mid(GetDiscPath(pDocuments).GetLength() + 1) + (bFolderEntry ? u"\\" : u"");
}

// The blanks and line breaks around the entry, which belong to the name the
// menu shows and looks for; blanks at its start where the name on the disc
// has them too (bKeptBlanks) are part of that name.
void FindTokenFaults(const CString& strEntry, INT_PTR iEntry, bool bKeptBlanks, const CString& strSettingsPath,
                     CDiscReport& report)
{
    bool bBlankAtEnd = !strEntry.IsEmpty() && IsBlank(strEntry[strEntry.GetLength() - 1]);
    if (bBlankAtEnd || (!bKeptBlanks && !strEntry.IsEmpty() && IsBlank(strEntry[0])))
        report.AddFinding(kWarning, u"blank-around-token", iEntry,
                          "The entry has a blank at its start or end, which belongs to the document's "
                          "name in the menu and on the disc: remove the blank.",
                          strSettingsPath)
            .AddEdit(kEditEntry, iEntry);
    if (HasLineBreak(strEntry)) {
        CFinding& finding =
            report.AddFinding(kWarning, u"line-break-in-token", iEntry,
                              "The entry holds a line break, which the menu shows and looks for as part of "
                              "the name: write the settings as one line without a final line break.",
                              strSettingsPath);
        if (!HasLineBreak(CleanToken(strEntry)))
            finding.AddEdit(kEditEntry, iEntry);
    }
}

}  // namespace

void FindEntryFaults(const CDiscTree& disc, const CString& strSettingsPath, CNamedBy& named, CDiscReport& report)
{
    // The folder of the viewer type as meant: the entries' own findings
    // hold once its blanks are gone.
    const char16_t* pszFolder = GetDocumentFolderName(GetMeantViewerType(report.strViewerType));
    CString strFolder(pszFolder);
    const CDiscNode* pDocuments = disc.FindChild(disc.GetRoot(), strFolder);
    if (pDocuments != nullptr && !pDocuments->bFolder)
        pDocuments = nullptr;
    // The shortest full path an entry gets: the root of a drive, such as E:\.
    int nPathPrefix = 3 + strFolder.GetLength() + 1;

    INT_PTR iFirstFinding = report.findings.GetSize();
    CStringArray astrEdited;   // each entry's text once edited (EditEntry)
    CArray<INT_PTR> aMissing;  // the entries whose document is not there
    for (INT_PTR i = 0; i < report.astrEntries.GetSize(); ++i) {
        const CString& strEntry = report.astrEntries[i];
        INT_PTR iEntry = i + 1;
        bool bKeptBlanks;
        astrEdited.Add(EditEntry(disc, pDocuments, strEntry, bKeptBlanks));
        FindTokenFaults(strEntry, iEntry, bKeptBlanks, strSettingsPath, report);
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
            const CString& strEdited = astrEdited[i];
            const CDiscNode* pMeant = pDocuments != nullptr && strEdited != strEntry && !strEdited.IsEmpty()
                                          ? disc.Find(pDocuments, strEdited, bExactCase)
                                          : nullptr;
            if (pMeant != nullptr && pMeant != pDocuments)
                named.Mark(pMeant, iEntry);
            else
                aMissing.Add(iEntry);
            continue;
        }
        if (!bExactCase)
            report.AddFinding(kNote, u"case-differs", iEntry,
                              "The disc holds " + QuoteVisibly(GetDiscPath(pNode)) +
                                  " with other letter case; Windows finds it all the same.",
                              GetDiscPath(pNode))
                .AddEdit(kEditEntry, iEntry);
        named.Mark(pNode, iEntry);
    }
    // Only once every entry has marked what it names.
    CUnlistedDocuments unlisted;
    if (pDocuments != nullptr)
        CollectUnlisted(pDocuments, named, unlisted);
    ReportMissingDocuments(disc, pDocuments, strFolder, aMissing, unlisted, astrEdited, report);
    ReportUnlistedDocuments(unlisted, report);
    // Every edit of an entry gives it the one text it gets; an entry that
    // would be left empty goes instead.
    for (INT_PTR i = iFirstFinding; i < report.findings.GetSize(); ++i) {
        for (INT_PTR j = 0; j < report.findings[i].edits.GetSize(); ++j) {
            CSettingsEdit& edit = report.findings[i].edits[j];
            if (edit.kind != kEditEntry)
                continue;
            edit.strText = astrEdited[edit.iEntry - 1];
            if (edit.strText.IsEmpty())
                edit.kind = kEditRemoveEntry;
        }
    }
    FindDuplicates(report);
}
