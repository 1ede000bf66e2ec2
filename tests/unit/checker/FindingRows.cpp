// The rows of the findings' and the fix's tables, checked in memory.
#include "FindingRows.h"

#include "findings/Media.h"
#include "fix/FixPlan.h"
#include "init/SettingsDraft.h"
#include "report/PageMenu.h"
#include "ProgramImages.h"
#include "Utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string.h>
#include <string_view>

using namespace program_images;

namespace finding_rows {

const std::string kUnreadable = "(cannot be read)";
const std::string kMenuAutorun = "[autorun]\r\nopen=Pagemere.exe\r\nicon=Pagemere.exe,0\r\nlabel=Manuals\r\n";

// The row's files at the disc's top, by name: program images, autorun.inf,
// the page menu.
class CRowFiles : public CDiscFiles {
public:
    explicit CRowFiles(const CProgramFiles& programs) : m_programs(programs) {}

    DWORD ReadPart(const CDiscNode* pFile, uint64_t nOffset, BYTE* pBuffer, size_t nBytes, size_t& nRead,
                   uint64_t& nFileSize) override
    {
        CArray<char> name;
        AppendUtf8(name, pFile->strName.GetString(), pFile->strName.GetLength());
        std::string strName(name.GetData(), size_t(name.GetSize()));
        auto it = m_programs.find(strName);
        std::string image = it != m_programs.end()   ? it->second
                            : strName == "autorun.inf" ? kMenuAutorun
                                                       : MakeProgramImage(false, kGui, true);
        return CImageFile(image, image != kUnreadable).ReadPart(pFile, nOffset, pBuffer, nBytes, nRead, nFileSize);
    }

private:
    const CProgramFiles& m_programs;
};

// A disc whose settings are clean but for what a row changes.
const std::vector<const char*> kPdfDisc = {"Pagemere.exe", "autorun.inf", "Viewer\\KorvaneReader.exe",
                                           "Data\\a.pdf", "Data\\G\\b.pdf"};
const std::string kPdfSettings = "en;pdf;a.pdf;G\\b.pdf";

std::vector<const char*> With(std::vector<const char*> astrFiles, std::initializer_list<const char*> more)
{
    astrFiles.insert(astrFiles.end(), more);
    return astrFiles;
}

std::vector<const char*> Without(std::vector<const char*> astrFiles, const char* pszFile)
{
    astrFiles.erase(std::find(astrFiles.begin(), astrFiles.end(), std::string(pszFile)));
    return astrFiles;
}

std::string ToUtf8(const CString& str)
{
    std::string s;
    for (int i = 0; i < str.GetLength(); ++i)
        s += char(str[i]);  // codes are ASCII
    return s;
}

namespace {

void AddFiles(CDiscTree& disc, const std::vector<const char*>& astrFiles, const CFileSizes& sizes = {})
{
    for (const char* pszFile : astrFiles) {
        CString strFile;
        ConvertUtf8ToUtf16(pszFile, int(strlen(pszFile)), strFile);
        auto itSize = sizes.find(pszFile);
        disc.AddFile(strFile, itSize != sizes.end() ? itSize->second : 0);
    }
}

// Adds the row's page menu to its disc and files: the page of its settings
// on the disc it was written on, as init writes it.
void AddPageMenu(const CFindingsCase& row, CDiscTree& disc, CProgramFiles& files)
{
    if (row.pszPage == nullptr)
        return;
    CDiscTree written;
    AddFiles(written, row.astrPageFiles.empty() ? row.astrFiles : row.astrPageFiles);
    written.Seal();
    CArray<char> page;
    CString strName = ComposePageMenu(reinterpret_cast<const BYTE*>(row.pszPage), strlen(row.pszPage), written,
                                      row.pszMenu, page);
    if (row.pszPageName != nullptr)
        strName = row.pszPageName;
    disc.AddFile(strName, uint64_t(page.GetSize()));
    CArray<char> name;
    AppendUtf8(name, strName.GetString(), strName.GetLength());
    files[std::string(name.GetData(), size_t(name.GetSize()))] = std::string(page.GetData(), size_t(page.GetSize()));
}

}  // namespace

// The set-up of every test here: checks the row's disc, whose files have
// the row's sizes (0 for the others), with its settings.
void CheckRow(const CFindingsCase& row, CDiscReport& report)
{
    CDiscTree disc;
    AddFiles(disc, row.astrFiles, row.sizes);
    CProgramFiles programs = row.programs;
    AddPageMenu(row, disc, programs);
    disc.Seal();
    CRowFiles files(programs);
    CCheckInput input(disc, files, row.pszMenu);
    input.state = row.state;
    input.pSettingsBytes = reinterpret_cast<const BYTE*>(row.strSettings.data());
    input.nSettingsBytes = row.strSettings.size();
    input.pMedium = row.pszMedium != nullptr ? FindMedium(row.pszMedium) : nullptr;
    input.strFolderName = row.pszFolder;
    CheckDisc(input, report);
    PlanFixes(report);
}

// The report's first finding with the code, or null.
const CFinding* FindFinding(const CDiscReport& report, const char16_t* pszCode)
{
    for (INT_PTR i = 0; i < report.findings.GetSize(); ++i) {
        if (CString(report.findings[i].pszCode) == pszCode)
            return &report.findings[i];
    }
    return nullptr;
}

// True when the text holds the part anywhere.
bool Contains(const CString& strText, const CString& strPart)
{
    std::u16string_view text(strText.GetString(), strText.GetLength());
    return text.find(std::u16string_view(strPart.GetString(), strPart.GetLength())) != std::u16string_view::npos;
}

// What "Pagecheck fix" writes for the row's settings: the bytes of the
// file and the report of the check that plans it (after its bytes are
// mended, of the mended file).
std::string FixSettings(CFindingsCase row, std::unique_ptr<CDiscReport>& pReport)
{
    pReport.reset(new CDiscReport);
    CheckRow(row, *pReport);
    CArray<BYTE> mended;
    if (MendSettingsBytes(*pReport, reinterpret_cast<const BYTE*>(row.strSettings.data()), row.strSettings.size(),
                          mended)) {
        row.strSettings.assign(reinterpret_cast<const char*>(mended.GetData()), size_t(mended.GetSize()));
        pReport.reset(new CDiscReport);
        CheckRow(row, *pReport);
    }
    CSettingsText fixed;
    ApplyFixes(*pReport, fixed);
    CString strText = ComposeSettings(fixed.strLanguage, fixed.strViewerType, fixed.astrEntries);
    CArray<char> utf8;
    AppendUtf8(utf8, strText.GetString(), strText.GetLength());
    return std::string(utf8.GetData() != nullptr ? utf8.GetData() : "", size_t(utf8.GetSize()));
}

// A finding for the comparison of two checks: "severity code" and the text
// of each entry it concerns, as the fix writes it.
void AddFindingKeys(const CDiscReport& report, const CFinding& finding, const std::map<INT_PTR, CString>& fixedTexts,
                    std::set<std::string>& keys)
{
    std::string strCode = std::to_string(int(finding.severity)) + " " + ToUtf8(finding.pszCode) + " ";
    std::vector<INT_PTR> aiEntries = {finding.iEntry};
    for (INT_PTR i = 1; i < finding.entries.GetSize(); ++i)
        aiEntries.push_back(finding.entries[i].iEntry);
    for (INT_PTR iEntry : aiEntries) {
        CString strText;
        if (iEntry > 0) {
            auto it = fixedTexts.find(iEntry);
            strText = it != fixedTexts.end() ? it->second : report.astrEntries[iEntry - 1];
        }
        std::string strUtf8;
        CArray<char> utf8;
        AppendUtf8(utf8, strText.GetString(), strText.GetLength());
        keys.insert(strCode + std::string(utf8.GetData() ? utf8.GetData() : "", size_t(utf8.GetSize())));
    }
}

// After "Pagecheck fix" a check of the row's disc has none of the findings
// that the fix cleared, and none that the disc did not have before.
void ExpectFixHolds(const CFindingsCase& row)
{
    std::unique_ptr<CDiscReport> pBefore;
    std::string strFixed = FixSettings(row, pBefore);
    const CDiscReport& before = *pBefore;
    bool bEdits = false;
    for (INT_PTR i = 0; i < before.findings.GetSize(); ++i)
        bEdits = bEdits || !before.findings[i].edits.IsEmpty();
    if (!bEdits)
        return;
    std::map<INT_PTR, CString> fixedTexts;
    for (INT_PTR i = 0; i < before.findings.GetSize(); ++i) {
        for (INT_PTR j = 0; j < before.findings[i].edits.GetSize(); ++j) {
            const CSettingsEdit& edit = before.findings[i].edits[j];
            if (edit.kind == kEditEntry)
                fixedTexts[edit.iEntry] = edit.strText;
        }
    }
    std::set<std::string> had, cleared, now;
    for (INT_PTR i = 0; i < before.findings.GetSize(); ++i) {
        const CFinding& finding = before.findings[i];
        AddFindingKeys(before, finding, fixedTexts, finding.edits.IsEmpty() ? had : cleared);
    }
    CDiscReport after;
    CFindingsCase fixedRow = row;
    fixedRow.strSettings = strFixed;
    // Fix writes a page menu on the disc anew, of the settings it wrote,
    // under the name of their language.
    if (row.pszPage != nullptr) {
        fixedRow.pszPage = strFixed.c_str();
        fixedRow.astrPageFiles.clear();
        fixedRow.pszPageName = nullptr;
    }
    CheckRow(fixedRow, after);
    for (INT_PTR i = 0; i < after.findings.GetSize(); ++i)
        AddFindingKeys(after, after.findings[i], {}, now);
    for (const std::string& strKey : now)
        EXPECT_TRUE(had.count(strKey) != 0) << row.pszName << ": after the fix " << strKey << "\nwritten: " << strFixed;
}

}  // namespace finding_rows
