// Findings about the disc as a whole: its names as Windows and the mastering
// take them, the folders that could not be listed, its size against the
// medium, and its autorun entry.
#include "Findings.h"

#include "disc/AutorunFile.h"
#include "disc/TextCase.h"
#include "disc/WindowsNames.h"
#include "menuhost/CheckedDisc.h"
#include "report/TextFormat.h"

namespace {

// ISO 9660 below level 3 keeps a file in one extent, whose size field ends
// below this.
const uint64_t kMaxIsoFileSize = uint64_t(4) << 30;
// More of an autorun.inf than Windows' own readers look at.
const size_t kMaxAutorunBytes = 64 * 1024;

CString DescribeNode(const CDiscNode* pNode)
{
    return (pNode->bFolder ? u"folder " : u"file ") + QuoteVisibly(GetDiscPath(pNode));
}

// Marks what the items' starts need, so that a name Windows cannot open
// there is an error of the entry.
void MarkStartedFiles(const CDiscReport& report)
{
    for (INT_PTR i = 0; i < report.opens.GetSize(); ++i) {
        const COpenRecord& open = report.opens[i];
        for (INT_PTR j = 0; j < open.starts.GetSize(); ++j) {
            const CDiscNode* pNode = FindOnCheckedDisc(open.starts[j].strFile);
            if (pNode != nullptr)
                MarkNamed(pNode, open.iEntry);
        }
    }
}

void FindNameFaults(const CDiscTree& disc, const CMedium* pMedium, CDiscReport& report)
{
    CArray<const CDiscNode*> aNotWindows;
    CArray<const CDiscNode*> aPending;
    aPending.Add(disc.GetRoot());
    while (!aPending.IsEmpty()) {
        const CDiscNode* pFolder = aPending.RemoveLast();
        if (pFolder->bUnlisted)
            report.AddFinding(kError, u"folder-unreadable", pFolder->iNamedBy,
                              u"The " + DescribeNode(pFolder) + u" cannot be listed (" +
                                  disc.GetListingFault(pFolder) +
                                  u"), so what it holds was not checked, and a master made from the disc folder "
                                  u"can lack it: make it readable, then check again.",
                              GetDiscPath(pFolder));
        // Folders in reverse, so that they are taken in name order.
        for (INT_PTR i = pFolder->aChildren.GetSize() - 1; i >= 0; --i) {
            const CDiscNode* pNode = pFolder->aChildren[i];
            if (pNode->bFolder) {
                aPending.Add(pNode);
            } else {
                ++report.nDiscFiles;
                report.nDiscBytes += pNode->nSize;
            }
        }
        for (INT_PTR i = 0; i < pFolder->aChildren.GetSize(); ++i) {
            const CDiscNode* pNode = pFolder->aChildren[i];
            if (!DescribeWindowsNameFault(pNode->strName).IsEmpty())
                aNotWindows.Add(pNode);
            if (pNode->strName.GetLength() > kMaxJolietName)
                report.AddFinding(kWarning, u"name-too-long-for-joliet", pNode->iNamedBy,
                                  u"The name of the " + DescribeNode(pNode) + u" has " +
                                      FormatNumber(pNode->strName.GetLength()) + u" characters, more than the " +
                                      FormatNumber(kMaxJolietName) +
                                      u" that an ISO 9660 master with Joliet names keeps: it is cut or refused "
                                      u"there (UDF keeps it), so shorten it or master the disc as UDF.",
                                  GetDiscPath(pNode));
            if (!pNode->bFolder && pNode->nSize >= kMaxIsoFileSize)
                report.AddFinding(kWarning, u"file-too-large-for-iso", pNode->iNamedBy,
                                  u"The " + DescribeNode(pNode) + u" has " + FormatSize(pNode->nSize) +
                                      u", 4 GiB or more, which an ISO 9660 master holds only at level 3: "
                                      u"master the disc as UDF or ISO 9660 level 3.",
                                  GetDiscPath(pNode));
        }
    }
    uint64_t nBytes = report.GetMasteredBytes();
    if (pMedium != nullptr && nBytes > pMedium->nCapacity)
        report.AddFinding(kError, u"disc-too-large", 0,
                          (report.bImage ? u"The image takes " : u"The disc's files take ") + FormatSize(nBytes) +
                              u", more than the " + FormatSize(pMedium->nCapacity) + u" that a " + pMedium->pszName +
                              u" holds: leave files out or choose a larger medium.");
    if (aNotWindows.IsEmpty())
        return;

    // Only now, since it costs a lookup for every start.
    MarkStartedFiles(report);
    const CDiscNode* pMenu = disc.FindChild(disc.GetRoot(), report.strMenuName);
    const CDiscNode* pSettings = disc.FindChild(disc.GetRoot(), report.strSettingsName);
    for (INT_PTR i = 0; i < aNotWindows.GetSize(); ++i) {
        const CDiscNode* pNode = aNotWindows[i];
        bool bNeeded = pNode->iNamedBy != 0 || pNode == pMenu || pNode == pSettings;
        report.AddFinding(bNeeded ? kError : kWarning, u"name-not-windows", pNode->iNamedBy,
                          u"The name of the " + DescribeNode(pNode) + u" " + DescribeWindowsNameFault(pNode->strName) +
                              u", so Windows cannot open it" +
                              (bNeeded ? u", though the menu needs it" : u"") + u": rename it.",
                          GetDiscPath(pNode));
    }
}

// The disc's file that a path of the autorun entry names, relative to the
// disc's top; null for none or a folder.
const CDiscNode* FindAutorunFile(const CDiscTree& disc, const CString& strPath)
{
    bool bExactCase = true;
    const CDiscNode* pNode = strPath.IsEmpty() ? nullptr : disc.Find(disc.GetRoot(), strPath, bExactCase);
    return pNode != nullptr && !pNode->bFolder ? pNode : nullptr;
}

// How to make a key of the autorun entry name the menu: rename the menu when
// it is not on the disc, else change the key (and icon= with open=, when it
// names another file) to the menu's name.
CString AdviseMenuKey(const CDiscTree& disc, const CAutorunEntries& entries, const char16_t* pszKey,
                      const CDiscReport& report)
{
    const CDiscNode* pMenu = disc.FindChild(disc.GetRoot(), report.strMenuName);
    if (pMenu == nullptr || pMenu->bFolder)
        return u"name the menu " + QuoteVisibly(report.strMenuName);
    bool bIconToo = CString(pszKey) != u"icon" && !entries.strIcon.IsEmpty() &&
                    FindAutorunFile(disc, GetIconFile(entries.strIcon)) != pMenu;
    return u"change " + CString(pszKey) + u"= to " + QuoteVisibly(pMenu->strName) +
           (bIconToo ? u" (and icon= with it)" : u"");
}

// Checks the command of a key; returns the file it starts, or null when it
// names none on the disc.
const CDiscNode* CheckAutorunCommand(const CDiscTree& disc, const CDiscNode* pInf, const CAutorunEntries& entries,
                                     const char16_t* pszKey, const CString& strCommand, CString& strRest,
                                     CDiscReport& report)
{
    CString strFile = SplitCommandFile(strCommand, strRest);
    const CDiscNode* pFile = FindAutorunFile(disc, strFile);
    if (pFile == nullptr)
        report.AddFinding(kError, u"autorun-target-missing", 0,
                          u"autorun.inf's " + CString(pszKey) + u"= names " + QuoteVisibly(strFile) +
                              u", which is not on the disc, so inserting the disc starts nothing: " +
                              AdviseMenuKey(disc, entries, pszKey, report) + u".",
                          pInf->strName);
    return pFile;
}

void FindAutorunFaults(const CDiscTree& disc, CDiscFiles& files, CDiscReport& report)
{
    const CDiscNode* pInf = disc.FindChild(disc.GetRoot(), u"autorun.inf");
    if (pInf == nullptr || pInf->bFolder) {
        report.AddFinding(kNote, u"autorun-missing", 0,
                          u"The disc has no autorun.inf at its top, so inserting it does not offer to start the "
                          u"menu: write one (Pagecheck init --autorun).");
        return;
    }
    CArray<BYTE> bytes;
    bytes.SetSize(kMaxAutorunBytes);
    size_t nRead = 0;
    uint64_t nFileSize = 0;
    CAutorunEntries entries;
    AutorunState state = kAutorunEncoding;
    bool bRead = files.ReadPart(pInf, 0, bytes.GetData(), kMaxAutorunBytes, nRead, nFileSize);
    if (bRead)
        state = ParseAutorunFile(bytes.GetData(), nRead, entries);
    if (!bRead || state != kAutorunRead) {
        report.AddFinding(kWarning, u"autorun-unreadable", 0,
                          u"The disc's " + QuoteVisibly(pInf->strName) +
                              (!bRead ? u" cannot be read"
                               : state == kAutorunNoSection
                                   ? u" has no [autorun] section"
                                   : u" is neither ANSI text nor UTF-16 with a byte-order mark") +
                              u", so Windows offers nothing from it: write it anew (Pagecheck init --autorun).",
                          pInf->strName);
        return;
    }
    report.bAutorun = true;
    report.strAutorunStarts = entries.strOpen.IsEmpty() ? entries.strShellExecute : entries.strOpen;
    report.strAutorunLabel = entries.strLabel;
    report.strAutorunIcon = entries.strIcon;

    const CDiscNode* pMenu = disc.FindChild(disc.GetRoot(), report.strMenuName);
    CString strRest;
    const CDiscNode* pStarted = nullptr;
    if (!entries.strShellExecute.IsEmpty())
        pStarted = CheckAutorunCommand(disc, pInf, entries, u"shellexecute", entries.strShellExecute, strRest, report);
    if (!entries.strOpen.IsEmpty())
        pStarted = CheckAutorunCommand(disc, pInf, entries, u"open", entries.strOpen, strRest, report);
    // Pagestart given the menu starts the menu.
    if (pStarted != nullptr && pStarted != pMenu && CompareFolded(pStarted->strName, u"Pagestart.exe") == 0) {
        CString strMore;
        pStarted = FindAutorunFile(disc, SplitCommandFile(strRest, strMore));
    }
    if (!entries.strIcon.IsEmpty() && FindAutorunFile(disc, GetIconFile(entries.strIcon)) == nullptr)
        report.AddFinding(kWarning, u"autorun-icon-missing", 0,
                          u"autorun.inf's icon= names " + QuoteVisibly(GetIconFile(entries.strIcon)) +
                              u", which is not on the disc, so the drive shows no icon of the disc: " +
                              (pMenu != nullptr && !pMenu->bFolder
                                   ? AdviseMenuKey(disc, entries, u"icon", report) + u", the menu program, whose icon it is."
                                   : CString(u"name the menu program, whose icon it is.")),
                          pInf->strName);
    if (report.strAutorunStarts.IsEmpty())
        report.AddFinding(kNote, u"autorun-not-menu", 0,
                          u"autorun.inf has neither open= nor shellexecute=, so inserting the disc starts nothing: "
                          u"add open=" +
                              report.strMenuName + u".",
                          pInf->strName);
    else if (pStarted != nullptr && pStarted != pMenu)
        report.AddFinding(kNote, u"autorun-not-menu", 0,
                          u"autorun.inf starts " + QuoteVisibly(report.strAutorunStarts) + u", not the menu " +
                              QuoteVisibly(report.strMenuName) +
                              (pMenu != nullptr && !pMenu->bFolder
                                   ? u": to offer the menu, " +
                                         AdviseMenuKey(disc, entries, entries.strOpen.IsEmpty() ? u"shellexecute" : u"open",
                                                       report) +
                                         u"."
                                   : CString(u".")),
                          pInf->strName);
}

}  // namespace

void FindDiscFaults(const CDiscTree& disc, const CMedium* pMedium, CDiscFiles& files, CDiscReport& report)
{
    report.nDiscBytes = 0;
    report.nDiscFiles = 0;
    report.bAutorun = false;
    report.strMedium = pMedium != nullptr ? CString(pMedium->pszName) : CString();
    report.nMediumBytes = pMedium != nullptr ? pMedium->nCapacity : 0;
    FindNameFaults(disc, pMedium, report);
    FindAutorunFaults(disc, files, report);
}
