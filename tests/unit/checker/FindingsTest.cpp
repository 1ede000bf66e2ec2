// The findings of a check: a table of settings files and disc trees, each
// with the findings it must give, as "severity code@entry" (entry 0 for a
// finding about no entry; "@1+3" for one that stands for entries 1 and 3),
// in any order.
#include "FindingRows.h"
#include "disc/DiscNames.h"
#include "findings/DiscCheck.h"
#include "findings/Media.h"
#include "fix/FixPlan.h"
#include "init/SettingsDraft.h"
#include "report/FixWords.h"
#include "report/PageMenu.h"
#include "report/Reports.h"
#include "native/AddressSpace.h"
#include "ProgramImages.h"
#include "TestText.h"
#include "Utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string.h>
#include <string>
#include <string_view>
#include <vector>

using namespace finding_rows;
using namespace program_images;

namespace {

// A text file as UTF-16 LE after its byte-order mark.
std::string Utf16File(std::u16string_view text)
{
    std::string strBytes = "\xFF\xFE";
    for (char16_t ch : text) {
        strBytes += char(ch & 0xFF);
        strBytes += char(ch >> 8);
    }
    return strBytes;
}

// The row's findings are exactly those it expects, in any order, and the
// fix of them holds (ExpectFixHolds).
void ExpectFindings(const CFindingsCase& row)
{
    ExpectFixHolds(row);
    CDiscReport report;
    CheckRow(row, report);
    std::vector<std::string> astrFound;
    for (INT_PTR i = 0; i < report.findings.GetSize(); ++i) {
        const CFinding& finding = report.findings[i];
        const char* pszSeverity =
            finding.severity == kError ? "error" : finding.severity == kWarning ? "warning" : "note";
        // A finding that stands for several entries as "code@1+3".
        std::string strEntries = std::to_string(finding.iEntry);
        for (INT_PTR j = 1; j < finding.entries.GetSize(); ++j)
            strEntries += "+" + std::to_string(finding.entries[j].iEntry);
        astrFound.push_back(std::string(pszSeverity) + " " + ToUtf8(finding.pszCode) + "@" + strEntries);
    }
    std::vector<std::string> astrExpected = row.astrExpected;
    std::sort(astrFound.begin(), astrFound.end());
    std::sort(astrExpected.begin(), astrExpected.end());
    EXPECT_EQ(astrFound, astrExpected) << row.pszName;
}

// The settings file's bytes and its first tokens.
TEST(Findings, SettingsFile)
{
    const CFindingsCase kCases[] = {
        {"clean disc", kSettingsRead, kPdfSettings, kPdfDisc, {}},
        {"no settings file", kSettingsMissing, "", kPdfDisc, {"error settings-missing@0"}},
        {"unreadable settings file", kSettingsUnreadable, "", kPdfDisc, {"error settings-unreadable@0"}},
        {"empty settings file", kSettingsRead, "", kPdfDisc,
         {"note unlisted-document@0", "note unlisted-document@0", "warning settings-empty@0"}},
        {"only separators", kSettingsRead, ";;;", kPdfDisc,
         {"note unlisted-document@0", "note unlisted-document@0", "warning settings-empty@0"}},
        {"byte-order mark before ru", kSettingsRead, "\xEF\xBB\xBFru;pdf;a.pdf;G\\b.pdf", kPdfDisc,
         {"error byte-order-mark@0"}},
        {"byte-order mark before en", kSettingsRead, "\xEF\xBB\xBF" + kPdfSettings, kPdfDisc,
         {"warning byte-order-mark@0"}},
        {"blank before the viewer type: one finding, which tells that no viewer matches", kSettingsRead,
         "en; pdf;a.pdf;G\\b.pdf", kPdfDisc, {"error blank-around-token@0"}},
        {"blank after the language", kSettingsRead, "ru ;pdf;a.pdf;G\\b.pdf", kPdfDisc,
         {"warning blank-around-token@0"}},
        {"blank after an entry: found, but no longer a PDF to the menu; the blank tells it", kSettingsRead,
         "en;pdf;a.pdf ;G\\b.pdf", kPdfDisc, {"warning blank-around-token@1"}},
        {"blank after an entry of a type the viewer does not show", kSettingsRead, "en;pdf;a.pdf;c.doc ",
         With(kPdfDisc, {"Data\\c.doc"}),
         {"note unlisted-document@0", "warning association-needed@2", "warning blank-around-token@2"}},
        {"final line break: one finding", kSettingsRead, kPdfSettings + "\r\n", kPdfDisc,
         {"warning line-break-in-token@2"}},
        {"tokens on separate lines: one finding, which tells that no viewer matches", kSettingsRead,
         "en;\r\npdf;a.pdf;G\\b.pdf", kPdfDisc, {"error line-break-in-token@0"}},
        {"entries on separate lines without \";\"", kSettingsRead, "en;pdf;a.pdf\r\nG\\b.pdf", kPdfDisc,
         {"error document-missing@1", "note single-document@1", "note unlisted-document@0",
          "warning line-break-in-token@1"}},
        {"zero byte", kSettingsRead, kPdfSettings + std::string(1, '\0') + ";c.pdf", kPdfDisc,
         {"warning zero-byte@0"}},
        {"invalid UTF-8 in an entry", kSettingsRead, kPdfSettings + ";\xFFx.pdf", kPdfDisc,
         {"error document-missing@3", "error invalid-utf8@3", "note order-differs@3"}},
        {"language neither ru nor en", kSettingsRead, "de;pdf;a.pdf;G\\b.pdf", kPdfDisc,
         {"warning language-not-recognised@0"}},
        {"language neither ru nor en once its mark and blank go", kSettingsRead,
         "\xEF\xBB\xBF rus;pdf;a.pdf;G\\b.pdf", kPdfDisc,
         {"warning byte-order-mark@0", "warning blank-around-token@0", "warning language-not-recognised@0"}},
        {"line breaks that fix removes and one it cannot: two findings", kSettingsRead,
         "en;pdf;a.pdf;G\\b.pdf;\r\n;G\\\r\nb.pdf", kPdfDisc,
         {"warning line-break-in-token@3", "warning line-break-in-token@4", "error document-missing@3+4",
          "warning association-needed@3", "note order-differs@3"}},
        {"one folder entry: the menu opens the folder, no association needed", kSettingsRead, "en;pdf;G\\", kPdfDisc,
         {"note single-document@1", "note unlisted-document@0"}},
        {"a blank at the start of an entry that the file's name has too", kSettingsRead, "en;pdf; a.pdf;G\\b.pdf",
         {"Pagemere.exe", "autorun.inf", "Viewer\\KorvaneReader.exe", "Data\\ a.pdf", "Data\\G\\b.pdf"}, {}},
        {"unknown viewer type", kSettingsRead, "en;doc;a.pdf;G\\b.pdf", kPdfDisc,
         {"error unknown-viewer-type@0"}},
        {"viewer type in capitals", kSettingsRead, "EN;PDF;a.pdf;G\\b.pdf", kPdfDisc, {}},
    };
    for (const CFindingsCase& row : kCases)
        ExpectFindings(row);
}

// The entries against the documents, and the menu they make.
TEST(Findings, EntriesAndMenu)
{
    const std::string strDeep = "en;pdf;" + [] {
        std::string s;
        for (int i = 0; i < 100000; ++i)
            s += "a\\";
        return s + "b.pdf";
    }() + ";a.pdf;G\\b.pdf";
    const std::string strLong = "en;pdf;a.pdf;G\\b.pdf;" + std::string(260, 'x') + ".pdf";

    const CFindingsCase kCases[] = {
        {"no documents", kSettingsRead, "en;pdf", kPdfDisc,
         {"note unlisted-document@0", "note unlisted-document@0", "warning no-documents@0"}},
        {"one document", kSettingsRead, "en;pdf;a.pdf", kPdfDisc,
         {"note single-document@1", "note unlisted-document@0"}},
        {"other letter case", kSettingsRead, "en;pdf;A.PDF;g\\B.pdf", kPdfDisc,
         {"note case-differs@1", "note case-differs@2"}},
        {"misspelt document", kSettingsRead, "en;pdf;a.pdf;G\\c.pdf", kPdfDisc, {"error document-missing@2"}},
        {"no Data folder: one finding for both entries", kSettingsRead, kPdfSettings,
         {"Pagemere.exe", "autorun.inf", "Viewer\\KorvaneReader.exe"}, {"error document-missing@1+2"}},
        {"folder entry", kSettingsRead, "en;pdf;a.pdf;G\\", kPdfDisc, {}},
        {"folder split in two runs", kSettingsRead, "en;pdf;G\\b.pdf;a.pdf;H\\c.pdf;G\\d.pdf",
         With(kPdfDisc, {"Data\\H\\c.pdf", "Data\\G\\d.pdf"}), {"note order-differs@2", "warning folder-split@4"}},
        {"nested folder split", kSettingsRead, "en;pdf;G\\S\\b.pdf;G\\T\\c.pdf;G\\S\\d.pdf;a.pdf",
         {"Pagemere.exe", "autorun.inf", "Viewer\\KorvaneReader.exe", "Data\\a.pdf", "Data\\G\\S\\b.pdf", "Data\\G\\T\\c.pdf",
          "Data\\G\\S\\d.pdf"},
         {"note order-differs@4", "warning folder-split@3"}},
        {"forward slash", kSettingsRead, "en;pdf;a.pdf;G/b.pdf", kPdfDisc, {"warning forward-slash@2"}},
        {"duplicate entry", kSettingsRead, kPdfSettings + ";a.pdf", kPdfDisc, {"note order-differs@3", "warning duplicate-entry@3"}},
        {"path too long", kSettingsRead, strLong, kPdfDisc, {"error document-missing@3", "note order-differs@3", "warning path-too-long@3"}},
        {"unlisted documents, programs excepted", kSettingsRead, kPdfSettings,
         With(kPdfDisc, {"Data\\c.pdf", "Data\\PPTVIEW.EXE", "Data\\PowerPointViewer.exe"}),
         {"note unlisted-document@0"}},
        {"100,000 nested folders", kSettingsRead, strDeep, kPdfDisc,
         {"error document-missing@1", "note order-differs@2", "warning path-too-long@1"}},
    };
    for (const CFindingsCase& row : kCases)
        ExpectFindings(row);
}

// The viewers that opening the documents needs.
TEST(Findings, Viewers)
{
    const CFindingsCase kCases[] = {
        {"pdfcont without its reader", kSettingsRead, "en;pdfcont;x.pdf;y.pdf",
         {"Pagemere.exe", "autorun.inf", "Viewer\\x.pdf", "Viewer\\y.pdf"}, {"error viewer-missing@1"}},
        {"branded PDF without either reader", kSettingsRead, "en;pdf;a.kvpdf;b.kvpdf",
         {"Pagemere.exe", "autorun.inf", "Data\\a.kvpdf", "Data\\b.kvpdf"}, {"error viewer-missing@1"}},
        {"branded PDF with the Foxit-based reader", kSettingsRead, "en;pdf;a.kvpdf;b.kvpdf",
         {"Pagemere.exe", "autorun.inf", "Viewer\\FoxitReader.exe", "Data\\a.kvpdf", "Data\\b.kvpdf"}, {}},
        {"PDF without the branded reader", kSettingsRead, kPdfSettings,
         Without(kPdfDisc, "Viewer\\KorvaneReader.exe"), {"warning association-needed@1+2"}},
        {"other document type with the branded reader", kSettingsRead, "en;pdf;a.pdf;c.doc",
         With(kPdfDisc, {"Data\\c.doc"}), {"note unlisted-document@0", "warning association-needed@2"}},
        {"ppt without its viewer", kSettingsRead, "en;ppt;s.ppt;t.pps", {"Pagemere.exe", "autorun.inf", "Data\\s.ppt", "Data\\t.pps"},
         {"error viewer-missing@1"}},
        {"pptx without its installer", kSettingsRead, "en;pptx;s.pptx;t.ppt",
         {"Pagemere.exe", "autorun.inf", "Data\\PPTVIEW.EXE", "Data\\s.pptx", "Data\\t.ppt"}, {"warning installer-missing@0"}},
        {"pptx with viewer and installer", kSettingsRead, "en;pptx;s.pptx;t.ppt",
         {"Pagemere.exe", "autorun.inf", "Data\\PPTVIEW.EXE", "Data\\PowerPointViewer.exe", "Data\\s.pptx", "Data\\t.ppt"}, {}},
    };
    for (const CFindingsCase& row : kCases)
        ExpectFindings(row);
}

// A missing viewer's finding names the program to copy and its folder; for
// branded PDF files without either reader, both readers and what each opens.
TEST(Findings, MissingViewerNamesTheProgramToCopy)
{
    struct {
        const char* pszSettings;
        std::vector<const char*> astrFiles;
        const char16_t* pszAdvice;
    } const kCases[] = {
        {"en;pdf;a.kvpdf;b.pdf", {"Pagemere.exe", "Data\\a.kvpdf", "Data\\b.pdf"},
         u"copy FoxitReader.exe into Viewer, which opens branded PDF files (.kvpdf) only, or KorvaneReader.exe, "
         u"which opens .kvpdf and .pdf files alike."},
        {"en;pdfcont;x.pdf", {"Pagemere.exe", "Viewer\\x.pdf"}, u"copy KorvaneReader.exe into Viewer."},
        {"en;ppt;s.ppt", {"Pagemere.exe", "Data\\s.ppt"}, u"copy PPTVIEW.EXE into Data."},
    };
    for (const auto& c : kCases) {
        CDiscReport report;
        CheckRow({c.pszSettings, kSettingsRead, c.pszSettings, c.astrFiles, {}}, report);
        const CFinding* pFound = FindFinding(report, u"viewer-missing");
        ASSERT_NE(pFound, nullptr) << c.pszSettings;
        EXPECT_TRUE(EndsWithNoCase(pFound->strMessage, c.pszAdvice)) << ToUtf8(pFound->strMessage);
    }
}

// The programs at the disc's top, from their headers.
TEST(Findings, Programs)
{
    const std::string gui32 = MakeProgramImage(false, kGui, false);
    const std::string gui64 = MakeProgramImage(true, kGui, false);
    const std::vector<const char*> astrThreePrograms = With(kPdfDisc, {"Pagestart.exe", "Pagecheck.exe"});

    const CFindingsCase kCases[] = {
        {"no menu program", kSettingsRead, kPdfSettings, Without(kPdfDisc, "Pagemere.exe"),
         {"error autorun-target-missing@0", "error program-missing@0", "warning autorun-icon-missing@0"}},
        {"three signed programs", kSettingsRead, kPdfSettings, astrThreePrograms, {}},
        {"three unsigned programs", kSettingsRead, kPdfSettings, astrThreePrograms,
         {"note unsigned-program@0", "note unsigned-program@0", "note unsigned-program@0"},
         {{"Pagemere.exe", gui32}, {"Pagestart.exe", gui32},
          {"Pagecheck.exe", MakeProgramImage(false, kConsole, false)}}},
        {"unsigned launcher in capitals, other programs not looked at", kSettingsRead, kPdfSettings,
         With(kPdfDisc, {"PAGESTART.EXE", "Data\\Pagecheck.exe", "Viewer\\Pagestart.exe"}),
         {"note unsigned-program@0"}, {{"PAGESTART.EXE", gui32}, {"Pagecheck.exe", gui32}, {"Pagestart.exe", gui32}}},
        {"menu that is a text file", kSettingsRead, kPdfSettings, kPdfDisc, {"error program-not-windows@0"},
         {{"Pagemere.exe", "Pagemere menu"}}},
        {"menu that is a DLL", kSettingsRead, kPdfSettings, kPdfDisc, {"error program-not-windows@0"},
         {{"Pagemere.exe", [] {
               std::string image = MakeProgramImage(false, kGui, true);
               Poke16(image, kCharacteristicsAt, 0x2102);
               return image;
           }()}}},
        {"unsigned console menu", kSettingsRead, kPdfSettings, kPdfDisc,
         {"error program-not-windows@0", "note unsigned-program@0"},
         {{"Pagemere.exe", MakeProgramImage(false, kConsole, false)}}},
        {"signed 64-bit menu", kSettingsRead, kPdfSettings, kPdfDisc, {"warning program-64-bit@0"},
         {{"Pagemere.exe", MakeProgramImage(true, kGui, true)}}},
        {"unsigned 64-bit menu", kSettingsRead, kPdfSettings, kPdfDisc,
         {"note unsigned-program@0", "warning program-64-bit@0"}, {{"Pagemere.exe", gui64}}},
        {"64-bit launcher: only the menu's word size counts", kSettingsRead, kPdfSettings, astrThreePrograms, {},
         {{"Pagestart.exe", MakeProgramImage(true, kGui, true)}}},
        {"launcher that is not a program", kSettingsRead, kPdfSettings, astrThreePrograms, {},
         {{"Pagestart.exe", ""}}},
        {"unreadable menu", kSettingsRead, kPdfSettings, kPdfDisc, {}, {{"Pagemere.exe", kUnreadable}}},
        {"menu checked without settings", kSettingsMissing, "", kPdfDisc,
         {"error settings-missing@0", "note unsigned-program@0"}, {{"Pagemere.exe", gui32}}},
        {"menu as a folder", kSettingsRead, kPdfSettings,
         {"Pagemere.exe\\x", "autorun.inf", "Viewer\\KorvaneReader.exe", "Data\\a.pdf", "Data\\G\\b.pdf"},
         {"error autorun-target-missing@0", "error program-missing@0", "warning autorun-icon-missing@0"},
         {{"Pagemere.exe", ""}}},
    };
    for (const CFindingsCase& row : kCases)
        ExpectFindings(row);
}

// Names that Windows cannot open: errors where an entry or a start needs them;
// names that a Joliet master cuts: 64 UTF-16 units are kept.
TEST(Findings, NamesWindowsAndMasteringTake)
{
    const std::string strName64 = "Data\\" + std::string(60, 'n') + ".pdf";
    const std::string strFolder65 = "Data\\" + std::string(65, 'f') + "\\x.bin";
    const std::string strName65 = "Data\\" + std::string(61, 'm') + ".pdf";

    const CFindingsCase kCases[] = {
        {"device names, other files", kSettingsRead, kPdfSettings,
         With(kPdfDisc, {"Data\\con.pdf", "Data\\Aux.Notes.bin", "Data\\LPT9\\x.bin", "com1", "Data\\com10.bin",
                         "Data\\console.pdf"}),
         {"note unlisted-document@0", "note unlisted-document@0", "warning name-not-windows@0",
          "warning name-not-windows@0", "warning name-not-windows@0", "warning name-not-windows@0"}},
        {"characters Windows refuses, other files", kSettingsRead, kPdfSettings,
         With(kPdfDisc, {"Data\\Report: 2024.bin", "Data\\a<b>.bin", "Data\\\"q\".bin", "Data\\p|q.bin",
                         "Data\\Summary?.bin", "Data\\star*.bin", "Data\\tab\t.bin"}),
         {"warning name-not-windows@0", "warning name-not-windows@0", "warning name-not-windows@0",
          "warning name-not-windows@0", "warning name-not-windows@0", "warning name-not-windows@0",
          "warning name-not-windows@0"}},
        {"trailing dot and blank, other files", kSettingsRead, kPdfSettings,
         With(kPdfDisc, {"Data\\Manual.bin.", "Data\\Guide .bin ", "Data\\F.\\x.bin"}),
         {"warning name-not-windows@0", "warning name-not-windows@0", "warning name-not-windows@0"}},
        {"documents that entries name", kSettingsRead, kPdfSettings + ";Summary?.pdf;Report: 2024\\c.pdf;con.pdf",
         With(kPdfDisc, {"Data\\Summary?.pdf", "Data\\Report: 2024\\c.pdf", "Data\\con.pdf"}),
         {"error name-not-windows@3", "error name-not-windows@4", "error name-not-windows@5", "note order-differs@3",
          "note order-differs@5"}},
        {"folder entry with a name Windows refuses below it", kSettingsRead, "en;pdf;a.pdf;G\\",
         With(kPdfDisc, {"Data\\G\\c?.pdf"}), {"error name-not-windows@2"}},
        {"names of 64 and 65 characters", kSettingsRead, kPdfSettings + ";" + std::string(61, 'm') + ".pdf",
         With(kPdfDisc, {strName64.c_str(), strFolder65.c_str(), strName65.c_str()}),
         {"note order-differs@3", "note unlisted-document@0", "warning name-too-long-for-joliet@0",
          "warning name-too-long-for-joliet@3"}},
    };
    for (const CFindingsCase& row : kCases)
        ExpectFindings(row);
}

// Sizes, against the medium and ISO 9660's files below 4 GiB.
TEST(Findings, SizesAgainstTheMedium)
{
    const CFindingsCase kCases[] = {
        {"a file of 4 GiB", kSettingsRead, kPdfSettings, With(kPdfDisc, {"Data\\big.bin", "Data\\almost.bin"}),
         {"warning file-too-large-for-iso@0"}, {}, {{"Data\\big.bin", 4294967296}, {"Data\\almost.bin", 4294967295}}},
        {"a document of 4 GiB", kSettingsRead, kPdfSettings, kPdfDisc, {"warning file-too-large-for-iso@2"}, {},
         {{"Data\\G\\b.pdf", 5000000000}}},
        {"a full CD", kSettingsRead, kPdfSettings, kPdfDisc, {}, {}, {{"Data\\a.pdf", 737280000}}, u"cd"},
        {"one byte more than a CD", kSettingsRead, kPdfSettings, kPdfDisc, {"error disc-too-large@0"}, {},
         {{"Data\\a.pdf", 737279999}, {"Data\\G\\b.pdf", 2}}, u"cd"},
        {"too large for a DVD, not for a dual-layer one", kSettingsRead, kPdfSettings, kPdfDisc,
         {"warning file-too-large-for-iso@1"}, {}, {{"Data\\a.pdf", 4700372993}}, u"dvd-dl"},
        {"too large for a BD", kSettingsRead, kPdfSettings, kPdfDisc,
         {"error disc-too-large@0", "warning file-too-large-for-iso@1"}, {}, {{"Data\\a.pdf", 25025314817}}, u"bd"},
        {"size found also without settings", kSettingsMissing, "", kPdfDisc,
         {"error disc-too-large@0", "error settings-missing@0"}, {}, {{"Data\\a.pdf", 737280001}}, u"cd"},
    };
    for (const CFindingsCase& row : kCases)
        ExpectFindings(row);
}

// The autorun entry.
TEST(Findings, AutorunEntry)
{
    const CFindingsCase kCases[] = {
        {"no autorun.inf", kSettingsRead, kPdfSettings, Without(kPdfDisc, "autorun.inf"), {"note autorun-missing@0"}},
        {"autorun.inf as a folder", kSettingsRead, kPdfSettings,
         With(Without(kPdfDisc, "autorun.inf"), {"AUTORUN.INF\\x"}), {"note autorun-missing@0"}},
        {"autorun.inf in capitals", kSettingsRead, kPdfSettings,
         With(Without(kPdfDisc, "autorun.inf"), {"AUTORUN.INF"}), {}, {{"AUTORUN.INF", kMenuAutorun}}},
        {"open= names a missing file", kSettingsRead, kPdfSettings, kPdfDisc, {"error autorun-target-missing@0"},
         {{"autorun.inf", "[AutoRun]\nopen=Catalogue.exe\nicon=Pagemere.exe\n"}}},
        {"shellexecute= names a missing file", kSettingsRead, kPdfSettings, kPdfDisc,
         {"error autorun-target-missing@0"}, {{"autorun.inf", "[autorun]\r\nshellexecute=Data\\c.pdf\r\n"}}},
        {"icon= names no file", kSettingsRead, kPdfSettings, kPdfDisc, {"warning autorun-icon-missing@0"},
         {{"autorun.inf", "[autorun]\r\nopen=\"Pagemere.exe\"\r\nicon=\"Menu.ico\",1\r\n"}}},
        {"starts a document", kSettingsRead, kPdfSettings, kPdfDisc, {"note autorun-not-menu@0"},
         {{"autorun.inf", "[autorun]\r\nshellexecute=Data\\a.pdf\r\n"}}},
        {"starts the viewer, in a subfolder with \\ before it", kSettingsRead, kPdfSettings, kPdfDisc,
         {"note autorun-not-menu@0"},
         {{"autorun.inf", "[autorun]\r\nopen=\\Viewer\\KorvaneReader.exe Data\\a.pdf\r\n"}}},
        {"starts nothing", kSettingsRead, kPdfSettings, kPdfDisc, {"note autorun-not-menu@0"},
         {{"autorun.inf", "[autorun]\r\nlabel=Manuals\r\n"}}},
        {"Pagestart starts the menu", kSettingsRead, kPdfSettings, With(kPdfDisc, {"Pagestart.exe"}), {},
         {{"autorun.inf", "[autorun]\r\nopen=Pagestart.exe Pagemere.exe\r\n"}}},
        {"keys in another section only", kSettingsRead, kPdfSettings, kPdfDisc, {"warning autorun-unreadable@0"},
         {{"autorun.inf", "[autorun.amd64]\r\nopen=Pagemere.exe\r\n"}}},
        {"UTF-8 byte-order mark", kSettingsRead, kPdfSettings, kPdfDisc, {"warning autorun-unreadable@0"},
         {{"autorun.inf", "\xEF\xBB\xBF" + kMenuAutorun}}},
        {"UTF-16 without its byte-order mark", kSettingsRead, kPdfSettings, kPdfDisc,
         {"warning autorun-unreadable@0"}, {{"autorun.inf", std::string("[\0a\0]\0", 6)}}},
        {"unreadable autorun.inf", kSettingsRead, kPdfSettings, kPdfDisc, {"warning autorun-unreadable@0"},
         {{"autorun.inf", kUnreadable}}},
        // The label against the disc folder's name, as init writes it.
        {"a label from before the folder was renamed", kSettingsRead, kPdfSettings, kPdfDisc,
         {"note autorun-label-differs@0"}, {{"autorun.inf", kMenuAutorun}}, {}, nullptr, u"Pagemere.exe", u"Manuals 2027"},
        {"the folder's name", kSettingsRead, kPdfSettings, kPdfDisc, {}, {{"autorun.inf", kMenuAutorun}}, {}, nullptr,
         u"Pagemere.exe", u"Manuals"},
        {"the folder's name whole, longer than a volume label keeps", kSettingsRead, kPdfSettings, kPdfDisc, {},
         {{"autorun.inf", "[autorun]\r\nopen=Pagemere.exe\r\nlabel= Installation manuals 2027 \r\n"}}, {}, nullptr,
         u"Pagemere.exe", u"Installation manuals 2027"},
        {"the folder's Cyrillic name in UTF-16", kSettingsRead, kPdfSettings, kPdfDisc, {},
         {{"autorun.inf", Utf16File(u"[autorun]\r\nopen=Pagemere.exe\r\nlabel=Руководства 2027\r\n")}}, {}, nullptr,
         u"Pagemere.exe", u"Руководства 2027"},
        {"no label: Windows shows the volume label", kSettingsRead, kPdfSettings, kPdfDisc, {},
         {{"autorun.inf", "[autorun]\r\nopen=Pagemere.exe\r\n"}}, {}, nullptr, u"Pagemere.exe", u"Manuals 2027"},
        {"the label of an entry that starts another program", kSettingsRead, kPdfSettings, kPdfDisc,
         {"note autorun-not-menu@0", "note autorun-label-differs@0"},
         {{"autorun.inf", "[autorun]\r\nshellexecute=Data\\a.pdf\r\nlabel=Manuals\r\n"}}, {}, nullptr, u"Pagemere.exe",
         u"Manuals 2027"},
    };
    for (const CFindingsCase& row : kCases)
        ExpectFindings(row);
}

// Runs the check of a clean disc with the memory all taken but a few
// blocks of 32 KiB, too small for the 64 KiB that autorun.inf is read into:
// the file is told as unreadable, not read into no memory. Ends the process
// with 0 for that, 1 for another outcome, 4 when a block of 64 KiB can still
// be had (the allocator keeps memory of its own), 3 without a limit.
[[noreturn]] void CheckWithoutAutorunMemory()
{
    const size_t kBlock = 32 * 1024;
    const size_t kAutorunBytes = 64 * 1024;
    static void* apBlocks[1 << 14];
    if (!LimitAddressSpace(64 * 1024 * 1024)) {
        fprintf(stderr, "cannot limit the address space\n");
        _Exit(3);
    }
    size_t nBlocks = 0;
    while (nBlocks < sizeof(apBlocks) / sizeof(apBlocks[0]) && (apBlocks[nBlocks] = malloc(kBlock)) != nullptr)
        ++nBlocks;
    // Every other of the first blocks back, apart, for the check's small needs.
    for (size_t i = 0; i < 16 && i < nBlocks; i += 2)
        free(apBlocks[i]);
    void* pProbe = malloc(kAutorunBytes);
    if (pProbe != nullptr) {
        fprintf(stderr, "64 KiB can still be had\n");
        _Exit(4);
    }
    CDiscReport report;
    CheckRow({"no memory for autorun.inf", kSettingsRead, kPdfSettings, kPdfDisc, {}}, report);
    bool bToldUnreadable = FindFinding(report, u"autorun-unreadable") != nullptr;
    _Exit(bToldUnreadable && !report.bAutorun ? 0 : 1);
}

TEST(FindingsDeathTest, AutorunFileWithoutMemoryIsToldUnreadable)
{
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    // The sanitizer's allocator reserves its address space up front: a limit
    // on it does not make a block of 64 KiB fail there.
    GTEST_SKIP() << "no limit fails the address sanitizer's allocations of 64 KiB";
#endif
#endif
    EXPECT_EXIT(CheckWithoutAutorunMemory(), testing::ExitedWithCode(0), "");
}

// The runs of a folder shown twice are named by their entries, also where
// the menu's paths differ from the entries' text (forward slashes, doubled
// backslashes).
TEST(Findings, FolderSplitNamesTheRunsOfEntries)
{
    const struct {
        const char* pszName;
        const char* pszSettings;
        const char16_t* pszRuns;
        INT_PTR iEntry;
    } kCases[] = {
        {"backslashes", "en;pdf;G\\b.pdf;G\\c.pdf;H\\a.pdf;G\\d.pdf", u"(entries 1-2, entry 4)", 4},
        {"forward slashes", "en;pdf;G/x\\b.pdf;G/x\\c.pdf;H\\a.pdf;G/x\\d.pdf", u"(entries 1-2, entry 4)", 4},
        {"doubled backslashes", "en;pdf;G\\\\b.pdf;H\\a.pdf;G\\\\d.pdf;G\\\\e.pdf", u"(entry 1, entries 3-4)", 3},
    };
    for (const auto& c : kCases) {
        CDiscReport report;
        CheckRow({c.pszName, kSettingsRead, c.pszSettings, kPdfDisc, {}}, report);
        const CFinding* pSplit = FindFinding(report, u"folder-split");
        ASSERT_NE(pSplit, nullptr) << c.pszName;
        EXPECT_EQ(pSplit->iEntry, c.iEntry) << c.pszName;
        EXPECT_TRUE(Contains(pSplit->strMessage, c.pszRuns)) << c.pszName << ": " << ToUtf8(pSplit->strMessage);
    }
}

class CStringSink : public CReportSink {
public:
    void Write(const CString& strText) override { m_str += strText.GetString(); }
    std::u16string m_str;
};

// What each finding says names its cause: the texts of the entries, the
// document that an entry likely means, the advice that fits the case.
TEST(Findings, TextsNameTheirCause)
{
    const std::vector<const char*> kNoReader = Without(kPdfDisc, "Viewer\\KorvaneReader.exe");
    const struct {
        const char* pszName;
        std::string strSettings;
        std::vector<const char*> astrFiles;
        const char16_t* pszCode;
        INT_PTR iEntry;
        const char16_t* pszText;          // a part of the finding's message
        const char16_t* pszFolded = nullptr;  // a document now told only in it, not as unlisted
    } kCases[] = {
        {"order: a document after a folder's run goes in before the folder",
         "en;pdf;Brochures\\Bathroom.pdf;Manuals\\Safety sheet.pdf;Read me first.pdf",
         {"Pagemere.exe", "autorun.inf", "Viewer\\KorvaneReader.exe", "Data\\Brochures\\Bathroom.pdf",
          "Data\\Manuals\\Safety sheet.pdf", "Data\\Read me first.pdf"},
         u"order-differs", 3,
         u"The menu shows entry 3 \"Read me first.pdf\" before the folder \"Manuals\" of entry 2 "
         u"\"Manuals\\Safety sheet.pdf\", which comes earlier in the settings: a folder's item goes in where the "
         u"run of its entries ends, so the documents listed before that end come first. To have the settings' "
         u"order, list top-level documents before the folders they should precede."},
        {"order inside a folder", "en;pdf;a.pdf;G\\S\\b.pdf;G\\c.pdf;G\\T\\d.pdf",
         With(kPdfDisc, {"Data\\G\\S\\b.pdf", "Data\\G\\c.pdf", "Data\\G\\T\\d.pdf"}), u"order-differs", 3,
         u"entry 3 \"G\\c.pdf\" before the folder \"S\" of entry 2 \"G\\S\\b.pdf\", which comes earlier in the "
         u"settings: a folder's item goes in where the run of its entries ends, so the documents listed before "
         u"that end come first. To have the settings' order, list the documents of a folder before"},
        {"moved document", "en;pdf;a.pdf;b.pdf", kPdfDisc, u"document-missing", 2,
         u"There is no such file in \"Data\", so opening the entry shows an error or nothing; the disc has the "
         u"document in \"Data\\G\": moved? Correct the entry to \"G\\b.pdf\".", u"Data\\G\\b.pdf"},
        {"moved document, other letter case", "en;pdf;a.pdf;B.PDF", kPdfDisc, u"document-missing", 2,
         u"moved? Correct the entry to \"G\\b.pdf\".", u"Data\\G\\b.pdf"},
        {"typo in the folder", "en;pdf;a.pdf;Gx\\b.pdf;c.pdf", With(kPdfDisc, {"Data\\G\\c.pdf"}), u"document-missing", 2,
         u"moved? Correct the entry to \"G\\b.pdf\".", u"Data\\G\\b.pdf"},
        {"typo of two letters", "en;pdf;a.pdf;Price list.pdf", With(kPdfDisc, {"Data\\Prise lists.pdf"}),
         u"document-missing", 2,
         u"There is no such file in \"Data\", so opening the entry shows an error or nothing; did you mean "
         u"\"Prise lists.pdf\", which no entry names? Correct the entry.", u"Data\\Prise lists.pdf"},
        {"three letters away: not named", "en;pdf;a.pdf;Price list.pdf", With(kPdfDisc, {"Data\\Prise lists.pdfx"}),
         u"document-missing", 2,
         u"There is no such file in \"Data\", so opening the entry shows an error or nothing: correct the entry or "
         u"copy the document there."},
        {"a named document is not offered again", "en;pdf;a.pdf;G\\b.pdf;c.pdf", kPdfDisc, u"document-missing", 3,
         u": correct the entry or copy the document there."},
        {"PDF without the reader", kPdfSettings, kNoReader, u"association-needed", 1,
         u"The disc has no PDF reader \"Viewer\\KorvaneReader.exe\", so the menu opens the entry's PDF file with "
         u"the user's own PDF program, or with nothing where the machine has none: put the reader in Viewer to have the disc "
         u"open its PDFs itself, or leave it out if the user's program will do."},
        {"a presentation on a disc of PDF files", "en;pdf;a.pdf;c.pptx", With(kPdfDisc, {"Data\\c.pptx"}),
         u"association-needed", 2,
         u"The menu opens the entry's presentation with the user's own presentation program, or with nothing where "
         u"the machine has none: leave it so if the users have one"},
        {"a type that the viewer type does not show", "en;pdf;a.pdf;c.doc", With(kPdfDisc, {"Data\\c.doc"}),
         u"association-needed", 2,
         u"The menu opens the entry's document with whatever program the user's machine associates with its type, "
         u"or with nothing: use a document type that the viewer type shows."},
        {"folder split: exactly the entries of each run", "en;pdf;G\\a.pdf;b.pdf;G\\c.pdf;H\\d.pdf;G\\e.pdf",
         kPdfDisc, u"folder-split", 5, u"shows up 2 times in the menu (entries 1 and 3, entry 5)"},
        {"folder split: ranges and single entries", "en;pdf;G\\a.pdf;G\\b.pdf;c.pdf;G\\d.pdf;x.pdf;G\\e.pdf;H\\f.pdf;G\\g.pdf",
         kPdfDisc, u"folder-split", 8, u"(entries 1-2, 4 and 6, entry 8)"},
    };
    for (const auto& c : kCases) {
        CDiscReport report;
        CheckRow({c.pszName, kSettingsRead, c.strSettings, c.astrFiles, {}}, report);
        std::vector<std::string> astrFound;
        bool bFound = false;
        for (INT_PTR i = 0; i < report.findings.GetSize(); ++i) {
            const CFinding& finding = report.findings[i];
            astrFound.push_back(ToUtf8(finding.pszCode) + "@" + std::to_string(finding.iEntry) + ": " +
                                ToUtf8(finding.strMessage));
            bFound |= CString(finding.pszCode) == c.pszCode && finding.iEntry == c.iEntry &&
                      Contains(finding.strMessage, c.pszText);
            // The document that an entry is taken to mean is not reported as unlisted as well.
            EXPECT_FALSE(c.pszFolded != nullptr && CString(finding.pszCode) == u"unlisted-document" &&
                         Contains(finding.strMessage, c.pszFolded))
                << c.pszName;
        }
        EXPECT_TRUE(bFound) << c.pszName << ":\n" << ::testing::PrintToString(astrFound);
    }
}

// The menu that the file gives in another order is told only where it does.
TEST(Findings, OrderDiffersOnlyWhereTheMenuReorders)
{
    const struct {
        const char* pszSettings;
        std::vector<INT_PTR> aiNoted;  // the entries shown too early
    } kCases[] = {
        {"en;pdf;a.pdf;b.pdf;G\\c.pdf;H\\d.pdf", {}},
        {"en;pdf;G\\a.pdf;b.pdf", {2}},
        {"en;pdf;G\\a.pdf;b.pdf;c.pdf;H\\d.pdf", {3}},
        {"en;pdf;G\\a.pdf;H\\b.pdf;G\\c.pdf", {}},
        {"en;pdf;G\\;a.pdf;H\\x.pdf", {}},
        {"en;pdf;a.pdf", {}},
    };
    for (const auto& c : kCases) {
        CDiscReport report;
        CheckRow({c.pszSettings, kSettingsRead, c.pszSettings, kPdfDisc, {}}, report);
        std::vector<INT_PTR> aiNoted;
        for (INT_PTR i = 0; i < report.findings.GetSize(); ++i) {
            if (CString(report.findings[i].pszCode) == u"order-differs")
                aiNoted.push_back(report.findings[i].iEntry);
        }
        EXPECT_EQ(aiNoted, c.aiNoted) << c.pszSettings;
    }
}

// The report holds the disc's size and autorun entry; the messages name the
// file and what is wrong; the USB stick is spoken of once, in the disc's
// part of the text report, not in the findings.
TEST(Findings, DiscAndAutorunInTheReport)
{
    CFileSizes sizes = {{"Data\\Aux.bin", 24}};
    for (const char* pszFile : kPdfDisc)
        sizes[pszFile] = 1000;
    CDiscReport report;
    CheckRow({"disc and autorun", kSettingsRead, kPdfSettings, With(kPdfDisc, {"Data\\Aux.bin"}), {},
              {{"autorun.inf", "[autorun]\r\nopen=Catalogue.exe /s\r\nlabel=Manuals\r\nicon=m.ico,1\r\n"}}, sizes,
              u"cd"},
             report);
    EXPECT_EQ(report.nDiscFiles, 6);
    EXPECT_EQ(report.nDiscBytes, 5024u);
    EXPECT_TRUE(report.bAutorun);
    EXPECT_EQ(report.strAutorunStarts, u"Catalogue.exe /s");
    EXPECT_EQ(report.strAutorunLabel, u"Manuals");
    EXPECT_EQ(report.strAutorunIcon, u"m.ico,1");
    ASSERT_EQ(report.findings.GetSize(), 3);
    const struct {
        const char16_t* pszCode;
        const char16_t* pszNamed;
    } kExpected[] = {{u"name-not-windows", u"\"Data\\Aux.bin\" is the name of a device"},
                     {u"autorun-target-missing", u"\"Catalogue.exe\""},
                     {u"autorun-icon-missing", u"\"m.ico\""}};
    for (INT_PTR i = 0; i < 3; ++i) {
        const CString& strMessage = report.findings[i].strMessage;
        EXPECT_EQ(CString(report.findings[i].pszCode), kExpected[i].pszCode);
        EXPECT_TRUE(Contains(strMessage, kExpected[i].pszNamed)) << ToUtf8(strMessage);
        EXPECT_FALSE(Contains(strMessage, u"USB")) << ToUtf8(strMessage);
    }

    CStringSink sink;
    WriteTextReport(u"disc", report, sink);
    const std::u16string& strText = sink.m_str;
    size_t iUsb = strText.find(u"USB stick");
    EXPECT_TRUE(iUsb != std::u16string::npos && strText.find(u"USB stick", iUsb + 1) == std::u16string::npos);
    EXPECT_LT(iUsb, strText.find(u"\nFindings\n"));
    EXPECT_NE(strText.find(u"\n  size:    5.0 kB (5,024 bytes) in 6 files\n"
                           u"  medium:  the disc fills 0.0 % of a cd of 737.3 MB (737,280,000 bytes), 737.3 MB "
                           u"(737,274,976 bytes) free\n"),
              std::u16string::npos);
    // Errors, then warnings, each in entry order; the counts in words that fit them.
    size_t iError = strText.find(u"  error autorun-target-missing");
    size_t iDevice = strText.find(u"  warning name-not-windows");
    size_t iIcon = strText.find(u"  warning autorun-icon-missing");
    EXPECT_TRUE(iError < iDevice && iDevice < iIcon) << iError << " " << iDevice << " " << iIcon;
    EXPECT_NE(strText.find(u"\nSummary: 1 error, 2 warnings and 0 notes\n"), std::u16string::npos);
}

}  // namespace

// With the menu on the disc, an autorun entry that misses it is mended in
// autorun.inf, whatever the menu is called; without it, by naming the menu.
TEST(Findings, AutorunAdviceNamesTheMenu)
{
    const struct {
        const char* pszName;
        const char16_t* pszMenu;
        std::vector<const char*> astrTop;  // besides the documents and the viewer
        std::string strAutorun;
        const char16_t* pszCode;
        const char16_t* pszAdvice;
    } kCases[] = {
        {"renamed menu, open= the old name", u"Catalogue.exe", {"Catalogue.exe", "Catalogue.ini"},
         "[autorun]\r\nopen=Pagemere.exe\r\nicon=Pagemere.exe\r\n", u"autorun-target-missing",
         u"change open= to \"Catalogue.exe\" (and icon= with it)."},
        {"renamed menu, icon= the old name", u"Catalogue.exe", {"Catalogue.exe", "Catalogue.ini"},
         "[autorun]\r\nopen=Pagemere.exe\r\nicon=Pagemere.exe\r\n", u"autorun-icon-missing",
         u"change icon= to \"Catalogue.exe\", the menu program, whose icon it is."},
        {"renamed menu, its icon already right", u"Catalogue.exe", {"Catalogue.exe", "Catalogue.ini"},
         "[autorun]\r\nopen=Pagemere.exe\r\nicon=Catalogue.exe\r\n", u"autorun-target-missing",
         u"change open= to \"Catalogue.exe\"."},
        {"renamed menu in another letter case", u"catalogue.exe", {"Catalogue.EXE", "Catalogue.ini"},
         "[autorun]\r\nshellexecute=Gone.exe\r\n", u"autorun-target-missing",
         u"change shellexecute= to \"Catalogue.EXE\"."},
        {"the old menu kept beside the renamed one", u"Catalogue.exe",
         {"Catalogue.exe", "Catalogue.ini", "Pagemere.exe"}, "[autorun]\r\nopen=Pagemere.exe\r\nicon=Pagemere.exe\r\n",
         u"autorun-not-menu", u"to offer the menu, change open= to \"Catalogue.exe\" (and icon= with it)."},
        {"no menu on the disc", u"Pagemere.exe", {"Pagemere.ini"}, "[autorun]\r\nopen=Catalogue.exe\r\n",
         u"autorun-target-missing", u"name the menu \"Pagemere.exe\"."},
    };
    for (const auto& c : kCases) {
        std::vector<const char*> astrFiles = {"autorun.inf", "Viewer\\KorvaneReader.exe", "Data\\a.pdf", "Data\\b.pdf"};
        astrFiles.insert(astrFiles.end(), c.astrTop.begin(), c.astrTop.end());
        CDiscReport report;
        CheckRow({c.pszName, kSettingsRead, "en;pdf;a.pdf;b.pdf", astrFiles, {}, {{"autorun.inf", c.strAutorun}}, {},
                  nullptr, c.pszMenu},
                 report);
        const CFinding* pFound = FindFinding(report, c.pszCode);
        ASSERT_NE(pFound, nullptr) << c.pszName;
        EXPECT_TRUE(Contains(pFound->strMessage, c.pszAdvice)) << c.pszName << ": " << ToUtf8(pFound->strMessage);
        EXPECT_EQ(pFound->strPath, u"autorun.inf") << c.pszName;
    }
}

// The init command that a finding advises writes what the disc lacks for
// the menu being checked: --menu names a renamed one, quoted when it holds a
// blank, so that init does not write the settings or the autorun entry of
// Pagemere.exe.
TEST(Findings, InitAdviceNamesTheMenu)
{
    const struct {
        const char* pszName;
        const char16_t* pszMenu;
        SettingsState state;
        std::vector<const char*> astrFiles;
        CProgramFiles programs;
        const char16_t* pszCode;
        const char16_t* pszAdvice;
    } kCases[] = {
        {"no settings, the kit's menu", u"Pagemere.exe", kSettingsMissing, kPdfDisc, {},
         u"settings-missing", u"write one (Pagecheck init writes it from the documents)."},
        {"no settings, a menu named with a blank", u"Spring catalogue.exe", kSettingsMissing,
         With(kPdfDisc, {"Spring catalogue.exe"}), {}, u"settings-missing",
         u"write one (Pagecheck init --menu \"Spring catalogue.exe\" writes it from the documents)."},
        {"no autorun entry, the kit's menu", u"Pagemere.exe", kSettingsRead, Without(kPdfDisc, "autorun.inf"), {},
         u"autorun-missing", u"write one (Pagecheck init --autorun)."},
        {"no autorun entry, a renamed menu", u"Catalogue.exe", kSettingsRead,
         With(Without(kPdfDisc, "autorun.inf"), {"Catalogue.exe", "Catalogue.ini"}), {}, u"autorun-missing",
         u"write one (Pagecheck init --menu Catalogue.exe --autorun)."},
        {"an unreadable autorun entry, a renamed menu", u"Catalogue.exe", kSettingsRead,
         With(kPdfDisc, {"Catalogue.exe", "Catalogue.ini"}), {{"autorun.inf", kUnreadable}}, u"autorun-unreadable",
         u"write it anew (Pagecheck init --menu Catalogue.exe --autorun --force)."},
    };
    for (const auto& c : kCases) {
        CDiscReport report;
        std::string strSettings = c.state == kSettingsRead ? kPdfSettings : "";
        CheckRow({c.pszName, c.state, strSettings, c.astrFiles, {}, c.programs, {}, nullptr, c.pszMenu}, report);
        const CFinding* pFound = FindFinding(report, c.pszCode);
        ASSERT_NE(pFound, nullptr) << c.pszName;
        EXPECT_TRUE(Contains(pFound->strMessage, c.pszAdvice)) << c.pszName << ": " << ToUtf8(pFound->strMessage);
    }
}

// A label that differs from the folder's name is told with both, as the
// name Windows shows, and how to have the folder's; the reports carry it
// as a note about autorun.inf.
TEST(Findings, OtherLabelNamesBoth)
{
    CDiscReport report;
    CheckRow({"renamed folder", kSettingsRead, kPdfSettings, kPdfDisc, {},
              {{"autorun.inf", "[autorun]\r\nopen=Pagemere.exe\r\nlabel=Catalogue 2026\r\n"}}, {}, nullptr,
              u"Pagemere.exe", u"Catalogue 2027"},
             report);
    const CFinding* pFound = FindFinding(report, u"autorun-label-differs");
    ASSERT_NE(pFound, nullptr);
    EXPECT_EQ(pFound->severity, kNote);
    EXPECT_EQ(pFound->strPath, u"autorun.inf");
    EXPECT_TRUE(Contains(pFound->strMessage, u"label= names the disc \"Catalogue 2026\" and its folder is named \"Catalogue 2027\""))
        << ToUtf8(pFound->strMessage);
    EXPECT_TRUE(Contains(pFound->strMessage, u"change label= to \"Catalogue 2027\"")) << ToUtf8(pFound->strMessage);
    EXPECT_TRUE(pFound->edits.IsEmpty());
    CStringSink sink;
    WriteTextReport(u"Catalogue 2027", report, sink);
    EXPECT_NE(sink.m_str.find(u"  note autorun-label-differs"), std::u16string::npos);
    EXPECT_NE(sink.m_str.find(u"\nSummary: 0 errors, 0 warnings and 1 note\n"), std::u16string::npos);
}

// A finding names the entry as written and the disc file it concerns, when
// there is one: the document, the program, the settings file, autorun.inf.
TEST(Findings, EntryTextAndPathOfEachFinding)
{
    const std::vector<const char*> astrFiles = {"Pagemere.exe", "pagemere.INI", "autorun.inf", "Viewer\\KorvaneReader.exe",
                                                "Data\\a.pdf", "Data\\G\\b.pdf", "Data\\extra.pdf", "Data\\notes.txt",
                                                "Data\\Aux.bin"};
    CDiscReport report;
    CheckRow({"entry text and path", kSettingsRead, "\xEF\xBB\xBF" "en;pdf;a.pdf;missing.pdf;g\\B.pdf;notes.txt",
              astrFiles, {},
              {{"Pagemere.exe", MakeProgramImage(false, kGui, false)}, {"autorun.inf", "[autorun]\r\nopen=Gone.exe\r\n"}}},
             report);
    const struct {
        const char16_t* pszCode;
        const char16_t* pszEntry;
        const char16_t* pszPath;
    } kExpected[] = {
        {u"unsigned-program", u"", u"Pagemere.exe"},
        {u"byte-order-mark", u"", u"pagemere.INI"},
        {u"association-needed", u"notes.txt", u"Data\\notes.txt"},
        {u"document-missing", u"missing.pdf", u""},
        {u"case-differs", u"g\\B.pdf", u"Data\\G\\b.pdf"},
        {u"unlisted-document", u"", u"Data\\extra.pdf"},
        {u"order-differs", u"notes.txt", u""},
        {u"name-not-windows", u"", u"Data\\Aux.bin"},
        {u"autorun-target-missing", u"", u"autorun.inf"},
    };
    ASSERT_EQ(report.findings.GetSize(), INT_PTR(sizeof(kExpected) / sizeof(kExpected[0])));
    for (const auto& expected : kExpected) {
        const CFinding* pFound = FindFinding(report, expected.pszCode);
        ASSERT_NE(pFound, nullptr) << ToUtf8(expected.pszCode);
        EXPECT_EQ(pFound->strEntry, expected.pszEntry) << ToUtf8(expected.pszCode);
        EXPECT_EQ(pFound->strPath, expected.pszPath) << ToUtf8(expected.pszCode);
    }
}

// Files left over from making the disc are one finding that names them,
// each folder's in name order before its subfolders', its path the first; a lock file is no document
// that an entry should name. Past ten the rest are counted.
TEST(Findings, LeftoverFilesAreOneFinding)
{
    const struct {
        const char* pszName;
        std::vector<const char*> astrFiles;
        const char* pszNames;  // as the message lists them
        const char* pszPath;   // the finding's: the first
    } kCases[] = {
        {"none", kPdfDisc, nullptr, nullptr},
        {"backups, caches, lock and temporary files",
         With(kPdfDisc, {"Pagemere.ini.bak", "Data\\Thumbs.db", "Data\\~$Show.pptx", ".DS_Store", "Data\\G\\x.TMP"}),
         "5 files left over from making it, which its "
         "users should not get: \".DS_Store\", \"Pagemere.ini.bak\", \"Data\\Thumbs.db\", \"Data\\~$Show.pptx\", "
         "\"Data\\G\\x.TMP\". Delete them",
         ".DS_Store"},
        {"twelve", With(kPdfDisc, {"1.bak", "2.bak", "3.bak", "4.bak", "5.bak", "6.bak", "7.bak", "8.bak", "9.bak",
                                   "a.bak", "b.bak", "c.bak"}),
         "\"9.bak\", \"a.bak\" and 2 more. Delete them", "1.bak"},
    };
    for (const auto& row : kCases) {
        CDiscReport report;
        CheckRow({row.pszName, kSettingsRead, kPdfSettings, row.astrFiles, {}}, report);
        std::vector<const CFinding*> aLeftover;
        for (INT_PTR i = 0; i < report.findings.GetSize(); ++i) {
            EXPECT_NE(CString(report.findings[i].pszCode), u"unlisted-document") << row.pszName;
            if (CString(report.findings[i].pszCode) == u"leftover-file")
                aLeftover.push_back(&report.findings[i]);
        }
        ASSERT_EQ(aLeftover.size(), row.pszNames != nullptr ? 1u : 0u) << row.pszName;
        if (row.pszNames == nullptr)
            continue;
        EXPECT_EQ(aLeftover[0]->severity, kWarning);
        EXPECT_TRUE(Contains(aLeftover[0]->strMessage, row.pszNames))
            << row.pszName << ": " << ToUtf8(aLeftover[0]->strMessage);
        EXPECT_EQ(ToUtf8(aLeftover[0]->strPath), row.pszPath) << row.pszName;
    }
}

// The row with a page menu on its disc: the page of the settings, written on
// the disc of the files (empty: the row's), under the name given (null: that
// of the page's language).
CFindingsCase WithPage(CFindingsCase row, const char* pszPage, std::vector<const char*> astrPageFiles = {},
                       const char16_t* pszPageName = nullptr)
{
    row.pszPage = pszPage;
    row.astrPageFiles = astrPageFiles;
    row.pszPageName = pszPageName;
    return row;
}

// A page menu that shows the menu of other settings, or of the disc as it
// was, or that is named for the other language, is stale; the fix writes it
// anew from the settings it fixed, under the name of their language.
TEST(Findings, PageMenu)
{
    const std::string strRussian = "ru;pdf;a.pdf;G\\b.pdf";
    const CFindingsCase kCases[] = {
        WithPage({"page menu of these settings", kSettingsRead, kPdfSettings, kPdfDisc, {}}, kPdfSettings.c_str()),
        WithPage({"page menu of an entry fewer", kSettingsRead, kPdfSettings, kPdfDisc, {"warning page-menu-stale@0"}},
                 "en;pdf;a.pdf"),
        WithPage({"page menu of an entry more", kSettingsRead, kPdfSettings, kPdfDisc, {"warning page-menu-stale@0"}},
                 "en;pdf;a.pdf;G\\b.pdf;G\\c.pdf", With(kPdfDisc, {"Data\\G\\c.pdf"})),
        WithPage({"page menu of the entries in another order", kSettingsRead, "en;pdf;a.pdf;c.pdf;G\\b.pdf",
                  With(kPdfDisc, {"Data\\c.pdf"}), {"warning page-menu-stale@0"}},
                 "en;pdf;c.pdf;a.pdf;G\\b.pdf"),
        WithPage({"page menu of the entries in an order that the menu shows alike", kSettingsRead, kPdfSettings,
                  kPdfDisc, {}},
                 "en;pdf;G\\b.pdf;a.pdf"),
        WithPage({"page menu of a document since renamed", kSettingsRead, kPdfSettings, kPdfDisc,
                  {"warning page-menu-stale@0"}},
                 "en;pdf;a.pdf;G\\b0.pdf", {"Data\\a.pdf", "Data\\G\\b0.pdf"}),
        WithPage({"page menu whose link the disc no longer has", kSettingsRead, kPdfSettings, kPdfDisc,
                  {"warning page-menu-stale@0"}},
                 kPdfSettings.c_str(), {"Data\\A.pdf", "Data\\G\\b.pdf"}),
        WithPage({"Russian page menu under the English name", kSettingsRead, strRussian, kPdfDisc,
                  {"warning page-menu-stale@0"}},
                 strRussian.c_str(), {}, kPageMenuName),
        WithPage({"Russian page menu left once the menu is English", kSettingsRead, kPdfSettings, kPdfDisc,
                  {"warning page-menu-stale@0"}},
                 strRussian.c_str()),
        WithPage({"no settings: no menu to judge the page by", kSettingsMissing, "", kPdfDisc,
                  {"error settings-missing@0"}},
                 kPdfSettings.c_str()),
        WithPage({"settings that fix edits: the page of the settings as they are is current", kSettingsRead,
                  "en;pdf;a.pdf;G/b.pdf", kPdfDisc, {"warning forward-slash@2"}},
                 "en;pdf;a.pdf;G/b.pdf"),
        WithPage({"settings that fix edits and a stale page", kSettingsRead, "\xEF\xBB\xBFru;pdf;a.pdf;G\\b.pdf",
                  kPdfDisc, {"error byte-order-mark@0", "warning page-menu-stale@0"}},
                 "ru;pdf;a.pdf"),
    };
    for (const CFindingsCase& row : kCases)
        ExpectFindings(row);
}

// What a stale page's finding says: the first item that differs from the
// menu, or the name the menu's language gives; its path is the page, its
// fix writes it anew.
TEST(Findings, StalePageMenuNamesWhatDiffers)
{
    const struct {
        const char* pszSettings;
        const char* pszPage;
        std::vector<const char*> astrPageFiles;
        const char16_t* pszPageName;
        const char* pszTold;  // in the message
        const char* pszFix;   // what fix does, as the reports tell it
    } kCases[] = {
        {"en;pdf;a.pdf;G\\b.pdf", "en;pdf;a.pdf", {}, nullptr, "it lacks \"G\", which the menu shows",
         "the page menu \"Open the documents.html\" is written anew from the settings"},
        {"en;pdf;a.pdf", "en;pdf;a.pdf;G\\b.pdf", {}, nullptr,
         "it still shows \"G\", which the menu no longer shows", nullptr},
        {"en;pdf;a.pdf;G\\b.pdf", "en;pdf;a.pdf;H\\b.pdf", {"Data\\a.pdf", "Data\\H\\b.pdf"}, nullptr,
         "it shows \"H\" where the menu shows \"G\"", nullptr},
        {"en;pdf;a.pdf;G\\b.pdf", "en;pdf;a.pdf;G\\b.pdf", {"Data\\A.pdf", "Data\\G\\b.pdf"}, nullptr,
         "its link \"a.pdf\" leads to \"Data\\A.pdf\", not to the document \"Data\\a.pdf\"", nullptr},
        {"en;pdf;a.pdf;G\\b.pdf", "en;pdf;a.pdf;G\\b.pdf", {"Data\\G\\b.pdf"}, nullptr,
         "its \"a.pdf\" is no link, though the disc holds the document \"Data\\a.pdf\"", nullptr},
        {"en;pdf;a.pdf;G\\b.pdf;c.pdf", "en;pdf;a.pdf;G\\b.pdf;c.pdf", With(kPdfDisc, {"Data\\c.pdf"}), nullptr,
         "its \"c.pdf\" is a link, but the disc holds no such document", nullptr},
        {"en;pdf;a.pdf;G\\b.pdf", "de;pdf;a.pdf;G\\b.pdf", {}, nullptr, nullptr, nullptr},
        {"en;pdf;a.pdf;G\\b.pdf", "ru;pdf;a.pdf;G\\b.pdf", {}, kPageMenuName,
         "its other texts are not those of the menu's language and of this version of Pagecheck", nullptr},
        {"ru;pdf;a.pdf;G\\b.pdf", "ru;pdf;a.pdf;G\\b.pdf", {}, kPageMenuName,
         "The page menu \"Open the documents.html\" is named for an English menu, but the menu is Russian: readers "
         "without Windows look for \"Открыть документы.html\"",
         "the page menu \"Открыть документы.html\" is written anew from the settings; \"Open the documents.html\" "
         "is removed"},
    };
    for (const auto& row : kCases) {
        CDiscReport report;
        CheckRow(WithPage({row.pszSettings, kSettingsRead, row.pszSettings, kPdfDisc, {}}, row.pszPage,
                          row.astrPageFiles, row.pszPageName),
                 report);
        const CFinding* pFound = FindFinding(report, u"page-menu-stale");
        if (row.pszTold == nullptr) {
            // Another language the menu shows in English: the same page.
            EXPECT_EQ(pFound, nullptr) << row.pszPage;
            continue;
        }
        ASSERT_NE(pFound, nullptr) << row.pszPage;
        CString strTold, strFix;
        ConvertUtf8ToUtf16(row.pszTold, int(strlen(row.pszTold)), strTold);
        EXPECT_TRUE(Contains(pFound->strMessage, strTold)) << row.pszPage << ": " << ToUtf8(pFound->strMessage);
        EXPECT_EQ(pFound->severity, kWarning);
        EXPECT_EQ(pFound->strPath, report.strPageMenu);
        if (row.pszFix != nullptr) {
            ConvertUtf8ToUtf16(row.pszFix, int(strlen(row.pszFix)), strFix);
            EXPECT_EQ(DescribeFix(*pFound, report), strFix) << row.pszPage;
        }
    }
}
