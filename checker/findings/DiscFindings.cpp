// Findings about the disc as a whole: its names as Windows and the mastering
// take them, the folders that could not be listed, its size against the
// medium, the files left over from making it, and its autorun entry.
#include "Findings.h"

#include "disc/AutorunFile.h"
#include "disc/DiscNames.h"
#include "disc/DocumentTypes.h"
#include "disc/TextCase.h"
#include "disc/WindowsNames.h"
#include "menuhost/CheckedDisc.h"
#include "report/TextFormat.h"
#include "Utf8.h"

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

// Counts the disc's files and adds up their sizes into the report.
void MeasureDisc(const CDiscTree& disc, CDiscReport& report)
{
    VisitFilesBelow(disc.GetRoot(), [&](const CDiscNode* pFile) {
        ++report.nDiscFiles;
        report.nDiscBytes += pFile->nSize;
        return false;
    });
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
                                  "), so what it holds was not checked, and a master made from the disc folder "
                                  "can lack it: make it readable, then check again.",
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
                          " before you master the disc.",
                      GetDiscPath(aLeftovers[0]));
}

// The disc's file that a path of the autorun entry names, relative to the
// disc's top; null for none or a folder.
const CDiscNode* FindAutorunFile(const CDiscTree& disc, const CString& strPath)
{
    bool bExactCase = true;
    const CDiscNode* pNode = strPath.IsEmpty() ? nullptr : disc.Find(disc.GetRoot(), strPath, bExactCase);
    return pNode != nullptr && !pNode->bFolder ? pNode : nullptr;
}

// Reads the disc's autorun.inf into entries. False when it cannot be read;
// else state tells whether Windows takes its text.
bool ReadAutorunEntries(CDiscFiles& files, const CDiscNode* pInf, CAutorunEntries& entries, AutorunState& state)
{
    CArray<BYTE> bytes;
    size_t nRead = 0;
    uint64_t nFileSize = 0;
    if (!bytes.SetSize(kMaxAutorunBytes) ||
        !files.ReadPart(pInf, 0, bytes.GetData(), kMaxAutorunBytes, nRead, nFileSize))
        return false;
    state = ParseAutorunFile(bytes.GetData(), nRead, entries);
    return true;
}

// The entry as the report shows it.
void TellAutorunEntries(const CAutorunEntries& entries, CDiscReport& report)
{
    report.bAutorun = true;
    report.strAutorunStarts = entries.strOpen.IsEmpty() ? entries.strShellExecute : entries.strOpen;
    report.strAutorunLabel = entries.strLabel;
    report.strAutorunIcon = entries.strIcon;
}

// What the judging of an autorun entry looks at.
class CAutorunJudge {
public:
    CAutorunJudge(const CCheckInput& input, const CDiscNode* pInf, const CAutorunEntries& entries)
        : m_disc(input.disc), m_pInf(pInf), m_pMenu(input.HasMenuProgram() ? input.pMenu : nullptr), m_entries(entries)
    {
    }

    // Checks the command of open= and shellexecute=; returns the file that
    // inserting the disc starts, past Pagestart given another file, or null.
    const CDiscNode* FindStarted(CDiscReport& report) const
    {
        CString strRest;
        const CDiscNode* pStarted = nullptr;
        if (!m_entries.strShellExecute.IsEmpty())
            pStarted = CheckCommand(u"shellexecute", m_entries.strShellExecute, strRest, report);
        if (!m_entries.strOpen.IsEmpty())
            pStarted = CheckCommand(u"open", m_entries.strOpen, strRest, report);
        // Pagestart given the menu starts the menu.
        if (pStarted != nullptr && pStarted != m_pMenu && CompareFolded(pStarted->strName, kLauncherName) == 0) {
            CString strMore;
            pStarted = FindAutorunFile(m_disc, SplitCommandFile(strRest, strMore));
        }
        return pStarted;
    }

    void FindIconFaults(CDiscReport& report) const
    {
        if (m_entries.strIcon.IsEmpty() || FindAutorunFile(m_disc, GetIconFile(m_entries.strIcon)) != nullptr)
            return;
        report.AddFinding(kWarning, u"autorun-icon-missing", 0,
                          "autorun.inf's icon= names " + QuoteVisibly(GetIconFile(m_entries.strIcon)) +
                              ", which is not on the disc, so the drive shows no icon of the disc: " +
                              (m_pMenu != nullptr
                                   ? AdviseMenuKey(u"icon", report) + ", the menu program, whose icon it is."
                                   : CString("name the menu program, whose icon it is.")),
                          m_pInf->strName);
    }

    void FindNotMenu(const CDiscNode* pStarted, CDiscReport& report) const
    {
        if (report.strAutorunStarts.IsEmpty())
            report.AddFinding(kNote, u"autorun-not-menu", 0,
                              "autorun.inf has neither open= nor shellexecute=, so inserting the disc starts "
                              "nothing: add open=" +
                                  report.strMenuName + u".",
                              m_pInf->strName);
        else if (pStarted != nullptr && pStarted != m_pMenu)
            report.AddFinding(kNote, u"autorun-not-menu", 0,
                              "autorun.inf starts " + QuoteVisibly(report.strAutorunStarts) + ", not the menu " +
                                  QuoteVisibly(report.strMenuName) +
                                  (m_pMenu != nullptr
                                       ? ": to offer the menu, " +
                                             AdviseMenuKey(m_entries.strOpen.IsEmpty() ? u"shellexecute" : u"open",
                                                           report) +
                                             u"."
                                       : CString(u".")),
                              m_pInf->strName);
    }

private:
    // How to make a key of the autorun entry name the menu: rename the menu
    // when it is not on the disc, else change the key (and icon= with open=,
    // when it names another file) to the menu's name.
    CString AdviseMenuKey(const char16_t* pszKey, const CDiscReport& report) const
    {
        if (m_pMenu == nullptr)
            return "name the menu " + QuoteVisibly(report.strMenuName);
        bool bIconToo = CString(pszKey) != u"icon" && !m_entries.strIcon.IsEmpty() &&
                        FindAutorunFile(m_disc, GetIconFile(m_entries.strIcon)) != m_pMenu;
        return u"change " + CString(pszKey) + u"= to " + QuoteVisibly(m_pMenu->strName) +
               (bIconToo ? " (and icon= with it)" : "");
    }

    // Checks the command of a key; returns the file it starts, or null when
    // it names none on the disc.
    const CDiscNode* CheckCommand(const char16_t* pszKey, const CString& strCommand, CString& strRest,
                                  CDiscReport& report) const
    {
        CString strFile = SplitCommandFile(strCommand, strRest);
        const CDiscNode* pFile = FindAutorunFile(m_disc, strFile);
        if (pFile == nullptr)
            report.AddFinding(kError, u"autorun-target-missing", 0,
                              "autorun.inf's " + CString(pszKey) + "= names " + QuoteVisibly(strFile) +
                                  ", which is not on the disc, so inserting the disc starts nothing: " +
                                  AdviseMenuKey(pszKey, report) + u".",
                              m_pInf->strName);
        return pFile;
    }

    const CDiscTree& m_disc;
    const CDiscNode* m_pInf;
    const CDiscNode* m_pMenu;  // the menu program, or null
    const CAutorunEntries& m_entries;
};

void FindAutorunFaults(const CCheckInput& input, CDiscReport& report)
{
    const CDiscNode* pInf = input.disc.FindChild(input.disc.GetRoot(), kAutorunName);
    if (pInf == nullptr || pInf->bFolder) {
        report.AddFinding(kNote, u"autorun-missing", 0,
                          "The disc has no autorun.inf at its top, so inserting it does not offer to start the "
                          "menu: write one (Pagecheck init --autorun).");
        return;
    }
    CAutorunEntries entries;
    AutorunState state = kAutorunEncoding;
    bool bRead = ReadAutorunEntries(input.files, pInf, entries, state);
    if (!bRead || state != kAutorunRead) {
        report.AddFinding(kWarning, u"autorun-unreadable", 0,
                          "The disc's " + QuoteVisibly(pInf->strName) +
                              (!bRead ? " cannot be read"
                               : state == kAutorunNoSection
                                   ? " has no [autorun] section"
                                   : " is neither ANSI text nor UTF-16 with a byte-order mark") +
                              ", so Windows offers nothing from it: write it anew (Pagecheck init --autorun).",
                          pInf->strName);
        return;
    }
    TellAutorunEntries(entries, report);
    CAutorunJudge judge(input, pInf, entries);
    const CDiscNode* pStarted = judge.FindStarted(report);
    judge.FindIconFaults(report);
    judge.FindNotMenu(pStarted, report);
}

}  // namespace

void FindDiscFaults(const CCheckInput& input, CNamedBy& named, CDiscReport& report)
{
    const CMedium* pMedium = input.pMedium;
    report.nDiscBytes = 0;
    report.nDiscFiles = 0;
    report.bAutorun = false;
    report.strMedium = pMedium != nullptr ? CString(pMedium->pszName) : CString();
    report.nMediumBytes = pMedium != nullptr ? pMedium->nCapacity : 0;
    MeasureDisc(input.disc, report);
    CArray<const CDiscNode*> aNotWindows, aLeftovers;
    FindMasteringFaults(input.disc, named, aNotWindows, aLeftovers, report);
    FindMediumFaults(pMedium, report);
    FindNotWindowsNames(input, aNotWindows, named, report);
    FindLeftoverFiles(aLeftovers, report);
    FindAutorunFaults(input, report);
}
