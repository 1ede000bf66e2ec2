// Findings about the disc's autorun entry: whether autorun.inf is there and
// readable, whether what it starts and shows is the menu on the disc, and
// whether its label names the disc as its folder does.
#include "Findings.h"
#include "InitAdvice.h"

#include "disc/AutorunFile.h"
#include "disc/DiscAccess.h"
#include "disc/DiscName.h"
#include "disc/DiscNames.h"
#include "disc/TextCase.h"
#include "report/TextFormat.h"
#include "Utf8.h"

namespace {

// More of an autorun.inf than Windows' own readers look at.
const size_t kMaxAutorunBytes = 64 * 1024;

// The disc's file that a path of the autorun entry names, relative to the
// disc's top; null for none or a folder.
const CDiscNode* FindAutorunFile(const CDiscTree& disc, const CString& strPath)
{
    bool bExactCase = true;
    const CDiscNode* pNode = strPath.IsEmpty() ? nullptr : disc.Find(disc.GetRoot(), strPath, bExactCase);
    return pNode != nullptr && !pNode->bFolder ? pNode : nullptr;
}

// Reads the disc's autorun.inf into entries. Returns the error code of why
// it cannot be read, or 0 with state telling whether Windows takes its text.
DWORD ReadAutorunEntries(CDiscFiles& files, const CDiscNode* pInf, CAutorunEntries& entries, AutorunState& state)
{
    CArray<BYTE> bytes;
    size_t nRead = 0;
    uint64_t nFileSize = 0;
    if (!bytes.SetSize(kMaxAutorunBytes))
        return ERROR_NOT_ENOUGH_MEMORY;
    DWORD dwError = files.ReadPart(pInf, 0, bytes.GetData(), kMaxAutorunBytes, nRead, nFileSize);
    if (dwError == 0)
        state = ParseAutorunFile(bytes.GetData(), nRead, entries);
    return dwError;
}

// A key of the autorun entry as the findings name it: "autorun.inf's icon=".
CString NameAutorunKey(const char16_t* pszKey)
{
    return CString(kAutorunName) + u"'s " + pszKey + u"=";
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
                          NameAutorunKey(u"icon") + " names " + QuoteVisibly(GetIconFile(m_entries.strIcon)) +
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
                              CString(kAutorunName) +
                                  " has neither open= nor shellexecute=, so inserting the disc starts nothing: "
                                  "add open=" +
                                  report.strMenuName + u".",
                              m_pInf->strName);
        else if (pStarted != nullptr && pStarted != m_pMenu)
            report.AddFinding(kNote, u"autorun-not-menu", 0,
                              CString(kAutorunName) + " starts " + QuoteVisibly(report.strAutorunStarts) +
                                  ", not the menu " +
                                  QuoteVisibly(report.strMenuName) +
                                  (m_pMenu != nullptr
                                       ? ": to offer the menu, " +
                                             AdviseMenuKey(m_entries.strOpen.IsEmpty() ? u"shellexecute" : u"open",
                                                           report) +
                                             u"."
                                       : CString(u".")),
                              m_pInf->strName);
    }

    // A label that names the disc otherwise than its folder: on purpose, or
    // left from an edition whose folder has since been renamed.
    void FindOtherLabel(const CString& strFolderName, CDiscReport& report) const
    {
        const CString& strLabel = m_entries.strLabel;
        if (!IsLabelOtherThanFolder(strLabel, strFolderName))
            return;
        report.AddFinding(kNote, u"autorun-label-differs", 0,
                          NameAutorunKey(u"label") + " names the disc " + QuoteVisibly(strLabel) +
                              " and its folder is named " + QuoteVisibly(strFolderName) +
                              ", so Windows shows the disc as " + QuoteVisibly(strLabel) +
                              ": if the folder's name is the new one, change label= to " +
                              QuoteVisibly(strFolderName) + "; if the label is meant, leave it.",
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
                              NameAutorunKey(pszKey) + " names " + QuoteVisibly(strFile) +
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

}  // namespace

void CheckAutorun(const CCheckInput& input, CDiscReport& report)
{
    report.bAutorun = false;
    const CDiscNode* pInf = input.disc.FindChild(input.disc.GetRoot(), kAutorunName);
    if (pInf == nullptr || pInf->bFolder) {
        report.AddFinding(kNote, u"autorun-missing", 0,
                          "The disc has no " + CString(kAutorunName) +
                              " at its top, so inserting it does not offer to start the menu: write one (" +
                              ComposeInitCommand(CString(), input.strMenuName, u"--autorun") + u").");
        return;
    }
    CAutorunEntries entries;
    AutorunState state = kAutorunEncoding;
    DWORD dwError = ReadAutorunEntries(input.files, pInf, entries, state);
    if (dwError != 0 || state != kAutorunRead) {
        report.AddFinding(kWarning, u"autorun-unreadable", 0,
                          "The disc's " + QuoteVisibly(pInf->strName) +
                              (dwError != 0 ? " cannot be read (" + DescribeSystemError(dwError) + u")"
                               : state == kAutorunNoSection
                                   ? " has no [autorun] section"
                                   : " is neither ANSI text nor UTF-16 with a byte-order mark") +
                              ", so Windows offers nothing from it: write it anew (" +
                              ComposeInitCommand(CString(), input.strMenuName, u"--autorun --force") + u").",
                          pInf->strName);
        return;
    }
    TellAutorunEntries(entries, report);
    CAutorunJudge judge(input, pInf, entries);
    const CDiscNode* pStarted = judge.FindStarted(report);
    judge.FindIconFaults(report);
    judge.FindNotMenu(pStarted, report);
    judge.FindOtherLabel(input.strFolderName, report);
}
