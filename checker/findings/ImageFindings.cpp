// Findings about a disc image as Windows reads it: the short names of an
// image without UDF or Joliet, the two trees of a bridge image, a UDF
// revision that Windows XP cannot read.
#include "ImageFindings.h"

#include "disc/DocumentTypes.h"
#include "disc/TextCase.h"
#include "report/TextFormat.h"
#include "Utf8.h"

namespace {

// Before, after or the same as in the trees' own order (CDiscTree::Seal).
int CompareNames(const CDiscNode* p1, const CDiscNode* p2)
{
    int nResult = CompareFolded(p1->strName, p2->strName);
    return nResult != 0 ? nResult : p1->strName.Compare(p2->strName.GetString());
}

// The first difference of the UDF and the Joliet tree, in name order, as
// a phrase; empty when they list the same files and folders with the same
// names and sizes.
CString DescribeTreeDifference(const CDiscTree& udf, const CDiscTree& joliet)
{
    // Pairs of folders still to compare: a list, so that depth costs heap.
    CArray<const CDiscNode*> aPending;
    aPending.Add(udf.GetRoot());
    aPending.Add(joliet.GetRoot());
    while (!aPending.IsEmpty()) {
        const CDiscNode* pJolietFolder = aPending.RemoveLast();
        const CDiscNode* pUdfFolder = aPending.RemoveLast();
        const CArray<CDiscNode*>& aUdf = pUdfFolder->aChildren;
        const CArray<CDiscNode*>& aJoliet = pJolietFolder->aChildren;
        INT_PTR nFolders = aPending.GetSize();
        for (INT_PTR i = 0, j = 0; i < aUdf.GetSize() || j < aJoliet.GetSize(); ++i, ++j) {
            int nOrder = i == aUdf.GetSize() ? 1 : j == aJoliet.GetSize() ? -1 : CompareNames(aUdf[i], aJoliet[j]);
            if (nOrder < 0)
                return QuoteVisibly(GetDiscPath(aUdf[i])) + " is only in the UDF tree";
            if (nOrder > 0)
                return QuoteVisibly(GetDiscPath(aJoliet[j])) + " is only in the Joliet tree";
            const CDiscNode* pUdf = aUdf[i];
            const CDiscNode* pJoliet = aJoliet[j];
            if (pUdf->bFolder != pJoliet->bFolder)
                return QuoteVisibly(GetDiscPath(pUdf)) + (pUdf->bFolder ? " is a folder in the UDF tree, a file in "
                                                                          "the Joliet tree"
                                                                        : " is a file in the UDF tree, a folder in "
                                                                          "the Joliet tree");
            if (pUdf->nSize != pJoliet->nSize)
                return QuoteVisibly(GetDiscPath(pUdf)) + u" has " + FormatNumber((long long)pUdf->nSize) +
                       " bytes in the UDF tree, " + FormatNumber((long long)pJoliet->nSize) + " in the Joliet tree";
            if (pUdf->bFolder) {
                aPending.Add(pUdf);
                aPending.Add(pJoliet);
            }
        }
        // This folder's subfolders in name order: the first is taken next.
        for (INT_PTR iLow = nFolders, iHigh = aPending.GetSize() - 2; iLow < iHigh; iLow += 2, iHigh -= 2) {
            for (int k = 0; k < 2; ++k) {
                const CDiscNode* p = aPending[iLow + k];
                aPending[iLow + k] = aPending[iHigh + k];
                aPending[iHigh + k] = p;
            }
        }
    }
    return CString();
}

// Says of the document-missing findings that the image's names, which the
// finding of the code tells of, cause them, so that correcting the entry is
// no cure: of every one, or with pOther those whose document that tree of
// the image holds.
void BlameImageNames(const char16_t* pszCode, const CString& strCause, const CDiscTree* pOther,
                     CDiscReport& report)
{
    const CDiscNode* pDocuments = nullptr;
    if (pOther != nullptr) {
        pDocuments = pOther->FindChild(pOther->GetRoot(), GetDocumentFolderName(report.strViewerType));
        if (pDocuments == nullptr || !pDocuments->bFolder)
            return;
    }
    for (INT_PTR i = 0; i < report.findings.GetSize(); ++i) {
        CFinding& finding = report.findings[i];
        bool bExactCase;
        if (CString(finding.pszCode) != u"document-missing" ||
            (pOther != nullptr && (finding.iEntry <= 0 ||
                                   pOther->Find(pDocuments, report.astrEntries[finding.iEntry - 1], bExactCase) == nullptr)))
            continue;
        finding.strMessage = "The image does not hold the document under the entry's name as Windows reads it, " +
                             strCause + ", so opening the entry shows an error or nothing: see " + pszCode +
                             "; leave the entry as it is.";
        finding.edits.RemoveAll();
    }
}

}  // namespace

void FindImageFaults(const CDiscTree& disc, const CImageInput& image, CDiscReport& report)
{
    const CImageSystems& systems = image.systems;
    if (ChooseWindowsTree(systems) == kTreeIso9660) {
        CString strExample;
        if (!image.strRockRidgeName.IsEmpty())
            strExample = u" (" + QuoteVisibly(image.strRockRidgeName) + " of the disc folder is " +
                         QuoteVisibly(image.strIso9660Name) + u" there)";
        report.AddFinding(kError, u"image-names-cut", 0,
                          "The image carries neither UDF nor Joliet, so Windows shows its short ISO 9660 names" +
                              strExample +
                              " and the menu's entries miss their documents: make the image with Joliet names "
                              "(-J).");
        BlameImageNames(u"image-names-cut", "since it has only short ISO 9660 names", nullptr, report);
    }
    if (image.pJoliet != nullptr) {
        CString strDifference = DescribeTreeDifference(disc, *image.pJoliet);
        if (!strDifference.IsEmpty()) {
            report.AddFinding(kWarning, u"image-trees-differ", 0,
                              "The image's UDF and Joliet trees differ: " + strDifference +
                                  ". Windows reads the UDF tree (Windows XP only up to UDF 2.01), systems without "
                                  "UDF read the Joliet tree: make the image again from one disc folder.");
            BlameImageNames(u"image-trees-differ", "whose UDF tree, which Windows reads, differs from its Joliet tree",
                            image.pJoliet, report);
        }
    }
    if (systems.bUdf && systems.nUdfRevision > kMaxXpUdfRevision)
        report.AddFinding(kWarning, u"image-udf-too-new", 0,
                          "The image's UDF revision is " + FormatUdfRevision(systems.nUdfRevision) +
                              ", above the 2.01 that Windows XP reads, so XP shows " +
                              (systems.bJoliet     ? "its Joliet tree instead"
                               : systems.bIso9660 ? "its short ISO 9660 names instead"
                                                  : "nothing of it") +
                              ": make the image with UDF 2.01 or lower.");
}
