// The first settings of a disc: the viewer type chosen from what it holds, its documents in Explorer's
// order.
#include "SettingsDraft.h"

#include "disc/DocumentTypes.h"
#include "ListedDocuments.h"
#include "NaturalOrder.h"
#include "report/TextFormat.h"
#include "viewers/ViewerTypes.h"

#include "Utf8.h"

namespace {

// How many files below the folder (at any depth) init may list and the test passes.
template <typename TEST>
INT_PTR CountFiles(const CDiscNode* pFolder, TEST test)
{
    INT_PTR nFiles = 0;
    if (pFolder != nullptr)
        VisitListableFiles(pFolder, [&](const CDiscNode* pFile) { nFiles += test(pFile->strName) ? 1 : 0; });
    return nFiles;
}

const CDiscNode* FindFolder(const CDiscTree& disc, const char16_t* pszName)
{
    const CDiscNode* pNode = disc.FindChild(disc.GetRoot(), pszName);
    return pNode != nullptr && pNode->bFolder ? pNode : nullptr;
}

// A folder still to write, with what its entries start with.
struct CPendingFolder {
    const CDiscNode* pNode;
    CString strPrefix;
};

// The children of the folder that pass the test, in Explorer's order.
template <typename TEST>
void GetSortedChildren(const CDiscNode* pFolder, TEST test, CArray<const CDiscNode*>& aChildren)
{
    for (INT_PTR i = 0; i < pFolder->aChildren.GetSize(); ++i) {
        if (test(pFolder->aChildren[i]))
            aChildren.Add(pFolder->aChildren[i]);
    }
    if (aChildren.GetSize() > 1)
        aChildren.Sort([](const CDiscNode* p1, const CDiscNode* p2) { return CompareNatural(p1->strName, p2->strName) < 0; });
}

}  // namespace

CString ChooseViewerType(const CDiscTree& disc, CString& strReason)
{
    const CDiscNode* pData = FindFolder(disc, kDataFolder);
    auto isPresentation = [](const CString& strName) { return IsViewerDocument(strName, u"ppt"); };
    auto isPdf = [](const CString& strName) { return IsViewerDocument(strName, u"pdf"); };
    INT_PTR nPdf = CountFiles(pData, isPdf);
    INT_PTR nPresentations = CountFiles(pData, isPresentation);
    INT_PTR nContained = CountFiles(FindFolder(disc, kViewerFolder), isPdf);
    CString strPresentations = CountThings(nPresentations, u"presentation", u"presentations");
    // Under ppt and pptx the presentation viewer would get the PDF files too;
    // under pdf the presentations open in the user's own program.
    if (nPdf == 0 && nPresentations > 0 && nPresentations >= nContained) {
        bool bInstaller = pData != nullptr && disc.FindChild(pData, kViewer2010InstallerName) != nullptr;
        strReason = kDataFolder + (" holds " + strPresentations) + ", no PDF files and " +
                    (bInstaller ? "the 2010 viewer's installer" : "no 2010 viewer installer");
        return bInstaller ? u"pptx" : u"ppt";
    }
    if (nContained > nPdf) {
        strReason = kViewerFolder + (" holds " + CountThings(nContained, u"PDF file", u"PDF files")) + u", " +
                    kDataFolder + u" " + FormatNumber(nPdf);
        return u"pdfcont";
    }
    if (nPdf == 0) {
        strReason = kDataFolder + CString(" holds no PDF files or presentations yet");
        return u"pdf";
    }
    strReason = kDataFolder + (" holds " + CountThings(nPdf, u"PDF file", u"PDF files")) +
                (nPresentations > 0 ? u" and " + strPresentations + ", and the disc's PDF reader opens the PDF files"
                                    : CString(", which the disc's PDF reader opens"));
    return u"pdf";
}

void DraftEntries(const CDiscTree& disc, const CString& strViewerType, bool bAll, CStringArray& astrEntries,
                  CLeftOutDocuments& leftOut)
{
    const CDiscNode* pDocuments = FindFolder(disc, GetDocumentFolderName(strViewerType));
    if (pDocuments == nullptr)
        return;
    // Each child is judged once, and what is left out is counted where it
    // is judged (CLeftOutDocuments): a file by its own listing, the
    // documents below a folder that is not looked into by the folder's.
    auto isEntry = [&](const CDiscNode* p) {
        if (p->bFolder)
            return false;
        Listing listing = JudgeListedDocument(p, strViewerType, bAll);
        if (listing != kListed && (listing == kLeftWindowsName || IsDocumentFile(p->strName)))
            ++leftOut.anCounts[listing];
        return listing == kListed;
    };
    auto isFolder = [&](const CDiscNode* p) {
        if (!p->bFolder)
            return false;
        Listing listing = JudgeNeverListed(p);
        if (listing != kListed)
            VisitFilesBelow(p, [&](const CDiscNode* pFile) {
                leftOut.anCounts[listing] += IsDocumentFile(pFile->strName) ? 1 : 0;
                return false;
            });
        return listing == kListed;
    };

    // Folders still to write, with their prefixes; the last one added is
    // written next, so the subfolders go in last to first.
    COwnedArray<CPendingFolder> pending;
    pending.Add(new CPendingFolder{pDocuments, CString()});
    while (!pending.IsEmpty()) {
        const CDiscNode* pFolder = pending.GetLast().pNode;
        CString strPrefix;
        strPrefix.Swap(pending.GetLast().strPrefix);
        pending.RemoveLast();
        CArray<const CDiscNode*> aFiles;
        GetSortedChildren(pFolder, isEntry, aFiles);
        for (INT_PTR i = 0; i < aFiles.GetSize(); ++i)
            astrEntries.Add(strPrefix + aFiles[i]->strName);
        CArray<const CDiscNode*> aFolders;
        GetSortedChildren(pFolder, isFolder, aFolders);
        for (INT_PTR i = aFolders.GetSize() - 1; i >= 0; --i)
            pending.Add(new CPendingFolder{aFolders[i], strPrefix + aFolders[i]->strName + u"\\"});
    }
}
