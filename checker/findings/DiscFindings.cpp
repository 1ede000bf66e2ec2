// Findings about the disc as a whole: its names as Windows and the mastering
// take them, the folders that could not be listed, its size against the
// medium and the files left over from making it.
#include "Findings.h"

#include "disc/DocumentTypes.h"
#include "disc/WindowsNames.h"
#include "menuhost/CheckedDisc.h"
#include "report/TextFormat.h"
#include "Utf8.h"

namespace {

// ISO 9660 below level 3 keeps a file in one extent, whose size field ends
// below this.
const uint64_t kMaxIsoFileSize = uint64_t(4) << 30;

CString DescribeNode(const CDiscNode* pNode)
{
    return (pNode->bFolder ? u"folder " : u"file ") + QuoteVisibly(GetDiscPath(pNode));
}

void FindMediumFaults(const CMedium* pMedium, CDiscReport& report)
{
    uint64_t nBytes = report.GetMasteredBytes();
    if (pMedium != nullptr && nBytes > pMedium->nCapacity)
        report.AddFinding(kError, u"disc-too-large", 0,
                          (report.bImage ? "The image takes " : "The disc's files take ") + FormatSize(nBytes) +
                              ", more than the " + FormatSize(pMedium->nCapacity) + " that a " + pMedium->pszName +
                              " holds: leave files out or choose a larger medium.");
}

// Marks what the items' starts need, so that a name Windows cannot open
// there is an error of the entry.
void MarkStartedFiles(const CDiscTree& disc, const CDiscReport& report, CNamedBy& named)
{
    for (INT_PTR i = 0; i < report.opens.GetSize(); ++i) {
        const COpenRecord& open = report.opens[i];
        for (INT_PTR j = 0; j < open.starts.GetSize(); ++j) {
            const CDiscNode* pNode = FindOnDisc(disc, open.starts[j].strFile);
            if (pNode != nullptr)
                named.Mark(pNode, open.iEntry);
        }
    }
}

// What the mastering does to each file and folder, and the folders that
// could not be listed, in the order of their paths; fills aNotWindows with
// the names that Windows cannot open and aLeftovers with the files left
// over from making the disc, each folder's before its subfolders'.
void FindMasteringFaults(const CDiscTree& disc, const CNamedBy& named, CArray<const CDiscNode*>& aNotWindows,
                         CArray<const CDiscNode*>& aLeftovers, CDiscReport& report)
{
    CArray<const CDiscNode*> aPending;
    aPending.Add(disc.GetRoot());
    while (!aPending.IsEmpty()) {
        const CDiscNode* pFolder = aPending.RemoveLast();
        if (pFolder->bUnlisted)
            report.AddFinding(kError, u"folder-unreadable", named[pFolder],
                              u"The " + DescribeNode(pFolder) + " cannot be listed (" +
                                  disc.GetListingFault(pFolder) +
                                  "), so what it holds was not checked, and a disc made from the folder can lack it: "
                                  "make it readable, then check again.",
                              GetDiscPath(pFolder));
        // Folders in reverse, so that they are taken in name order.
        for (INT_PTR i = pFolder->aChildren.GetSize() - 1; i >= 0; --i) {
            if (pFolder->aChildren[i]->bFolder)
                aPending.Add(pFolder->aChildren[i]);
        }
        for (INT_PTR i = 0; i < pFolder->aChildren.GetSize(); ++i) {
            const CDiscNode* pNode = pFolder->aChildren[i];
            if (!DescribeWindowsNameFault(pNode->strName).IsEmpty())
                aNotWindows.Add(pNode);
            if (!pNode->bFolder && IsLeftoverFile(pNode->strName))
                aLeftovers.Add(pNode);
            if (pNode->strName.GetLength() > kMaxJolietName)
                report.AddFinding(kWarning, u"name-too-long-for-joliet", named[pNode],
                                  "The name of the " + DescribeNode(pNode) + u" has " +
                                      FormatNumber(pNode->strName.GetLength()) + " characters, more than the " +
                                      FormatNumber(kMaxJolietName) +
                                      " that an ISO 9660 master with Joliet names keeps: it is cut or refused "
                                      "there (UDF keeps it), so shorten it or master the disc as UDF.",
                                  GetDiscPath(pNode));
            if (!pNode->bFolder && pNode->nSize >= kMaxIsoFileSize)
                report.AddFinding(kWarning, u"file-too-large-for-iso", named[pNode],
                                  u"The " + DescribeNode(pNode) + u" has " + FormatSize(pNode->nSize) +
                                      ", 4 GiB or more, which an ISO 9660 master holds only at level 3: "
                                      "master the disc as UDF or ISO 9660 level 3.",
                                  GetDiscPath(pNode));
        }
    }
}

// The names that Windows cannot open: errors where the menu needs the file,
// warnings elsewhere.
void FindNotWindowsNames(const CCheckInput& input, const CArray<const CDiscNode*>& aNotWindows, CNamedBy& named,
                         CDiscReport& report)
{
    if (aNotWindows.IsEmpty())
        return;
    // Only now, since it costs a lookup for every start.
    MarkStartedFiles(input.disc, report, named);
    for (INT_PTR i = 0; i < aNotWindows.GetSize(); ++i) {
        const CDiscNode* pNode = aNotWindows[i];
        bool bNeeded = named[pNode] != 0 || pNode == input.pMenu || pNode == input.pSettings;
        report.AddFinding(bNeeded ? kError : kWarning, u"name-not-windows", named[pNode],
                          "The name of the " + DescribeNode(pNode) + u" " + DescribeWindowsNameFault(pNode->strName) +
                              ", so Windows cannot open it" +
                              (bNeeded ? ", though the menu needs it" : "") + ": rename it.",
                          GetDiscPath(pNode));
    }
}

// The files that making the disc left behind (IsLeftoverFile), as
// FindMasteringFaults found them: one finding names them all.
void FindLeftoverFiles(const CArray<const CDiscNode*>& aLeftovers, CDiscReport& report)
{
    // More names than a reader takes in at once are counted, not listed.
    const INT_PTR kMaxNamed = 10;
    if (aLeftovers.IsEmpty())
        return;
    CString strNames;
    for (INT_PTR i = 0; i < aLeftovers.GetSize() && i < kMaxNamed; ++i)
        strNames += (i == 0 ? u"" : u", ") + QuoteVisibly(GetDiscPath(aLeftovers[i]));
    if (aLeftovers.GetSize() > kMaxNamed)
        strNames += u" and " + FormatNumber(aLeftovers.GetSize() - kMaxNamed) + u" more";
    report.AddFinding(kWarning, u"leftover-file", 0,
                      "The disc holds " + CountThings(aLeftovers.GetSize(), u"file", u"files") +
                          " left over from making it, which its users should not get: " +
                          strNames + (aLeftovers.GetSize() == 1 ? ". Delete it" : ". Delete them") +
                          " before you make the disc.",
                      GetDiscPath(aLeftovers[0]));
}

}  // namespace

void FindDiscFaults(const CCheckInput& input, CNamedBy& named, CDiscReport& report)
{
    CArray<const CDiscNode*> aNotWindows, aLeftovers;
    FindMasteringFaults(input.disc, named, aNotWindows, aLeftovers, report);
    FindMediumFaults(input.pMedium, report);
    FindNotWindowsNames(input, aNotWindows, named, report);
    FindLeftoverFiles(aLeftovers, report);
}
