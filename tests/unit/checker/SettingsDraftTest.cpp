// What init writes: the entries drawn from a disc tree, in the order and with
// the choices that the menu needs, and the viewer type chosen for a disc.
#include "init/ListedDocuments.h"
#include "init/SettingsDraft.h"
#include "settings/SettingsText.h"
#include "Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

void FillDisc(CDiscTree& disc, const std::vector<const char*>& astrFiles)
{
    for (const char* pszFile : astrFiles) {
        CString strFile;
        ConvertUtf8ToUtf16(pszFile, int(strlen(pszFile)), strFile);
        disc.AddFile(strFile);
    }
    disc.Seal();
}

std::string ToUtf8(const CString& str)
{
    std::string s;
    for (int i = 0; i < str.GetLength(); ++i) {
        char16_t ch = str[i];
        if (ch < 0x80) {
            s += char(ch);
        } else if (ch < 0x800) {
            s += char(0xC0 | (ch >> 6));
            s += char(0x80 | (ch & 0x3F));
        } else {
            s += char(0xE0 | (ch >> 12));
            s += char(0x80 | ((ch >> 6) & 0x3F));
            s += char(0x80 | (ch & 0x3F));
        }
    }
    return s;
}

// The documents left out, by why, as "windows-name 2, other-type 1".
std::string DescribeCounts(const CLeftOutDocuments& leftOut)
{
    const struct {
        Listing reason;
        const char* pszName;
    } kReasons[] = {{kLeftHidden, "hidden"},
                    {kLeftSemicolon, "semicolon"},
                    {kLeftWindowsName, "windows-name"},
                    {kLeftNoDocument, "no-document"},
                    {kLeftOtherType, "other-type"}};
    std::string strCounts;
    for (const auto& reason : kReasons) {
        if (leftOut.anCounts[reason.reason] != 0)
            strCounts += (strCounts.empty() ? "" : ", ") + std::string(reason.pszName) + " " +
                         std::to_string(leftOut.anCounts[reason.reason]);
    }
    EXPECT_EQ(leftOut.anCounts[kListed], 0);
    return strCounts;
}

TEST(SettingsDraft, EntriesInExplorerOrderEachFolderOnce)
{
    struct {
        const char* pszName;
        std::vector<const char*> astrFiles;
        const char16_t* pszViewerType;
        bool bAll;
        const char* pszExpected;  // the settings text
        const char* pszLeftOut;   // the documents left out, by why (DescribeCounts)
    } const kCases[] = {
        {"numbers by value, case ignored", {"Data\\b10.pdf", "Data\\B2.pdf", "Data\\a.pdf", "Data\\b1.pdf"}, u"pdf",
         false, "en;pdf;a.pdf;b1.pdf;B2.pdf;b10.pdf", ""},
        {"leading zeros and longer numbers", {"Data\\x010.pdf", "Data\\x9.pdf", "Data\\x10.pdf", "Data\\x100.pdf"},
         u"pdf", false, "en;pdf;x9.pdf;x10.pdf;x010.pdf;x100.pdf", ""},
        {"files before folders, each folder one run",
         {"Data\\Z.pdf", "Data\\G\\b.pdf", "Data\\G\\S\\c.pdf", "Data\\G\\a.pdf", "Data\\A\\d.pdf"}, u"pdf", false,
         "en;pdf;Z.pdf;A\\d.pdf;G\\a.pdf;G\\b.pdf;G\\S\\c.pdf", ""},
        {"folders by number too", {"Data\\Part10\\a.pdf", "Data\\part2\\b.pdf"}, u"pdf", false,
         "en;pdf;part2\\b.pdf;Part10\\a.pdf", ""},
        {"Cyrillic names, case ignored", {"Data\\Бета.pdf", "Data\\альфа.pdf", "Data\\Гамма\\в.pdf"}, u"pdf", false,
         "en;pdf;альфа.pdf;Бета.pdf;Гамма\\в.pdf", ""},
        {"PDF files and presentations under pdf, other documents not",
         {"Data\\a.pdf", "Data\\b.kvpdf", "Data\\c.pptx", "Data\\d.txt", "Data\\G\\e.docx", "Data\\f.jpg"}, u"pdf",
         false, "en;pdf;a.pdf;b.kvpdf;c.pptx", "other-type 2"},
        {"every document with --all under pdf, no programs",
         {"Data\\a.pdf", "Data\\d.txt", "Data\\PPTVIEW.EXE", "Data\\PowerPointViewer.exe", "Data\\x.dll"}, u"pdf",
         true, "en;pdf;a.pdf;d.txt", ""},
        {"presentations below Data, no PDF files under pptx",
         {"Data\\s.pptx", "Data\\t.PPS", "Data\\PPTVIEW.EXE", "Data\\a.pdf"}, u"pptx", false, "en;pptx;s.pptx;t.PPS",
         "other-type 1"},
        {"--all adds nothing that the presentation viewer would get", {"Data\\s.pptx", "Data\\a.pdf", "Data\\d.txt"},
         u"ppt", true, "en;ppt;s.pptx", "other-type 2"},
        {"pdfcont reads below Viewer, its PDF files only",
         {"Viewer\\KorvaneReader.exe", "Viewer\\m.pdf", "Viewer\\s.pptx", "Data\\a.pdf"}, u"pdfcont", true,
         "en;pdfcont;m.pdf", "other-type 1"},
        {"no documents, not even with --all",
         {"Data\\a.pdf", "Data\\Thumbs.db", "Data\\desktop.ini", "Data\\.DS_Store", "Data\\~$c.pptx",
          "Data\\old.pdf.bak", "Data\\x.tmp", "Data\\autorun.inf", "Data\\setup.msi", "Data\\G\\THUMBS.DB"},
         u"pdf", true, "en;pdf;a.pdf", ""},
        {"names that Windows cannot open, whatever their type, and the documents in a folder of such a name",
         {"Data\\a.pdf", "Data\\CON.pdf", "Data\\b?.pdf", "Data\\c.pdf ", "Data\\Price list.pdf.", "Data\\d:\\e.pdf",
          "Data\\d:\\f\\g.docx", "Data\\d:\\h.exe"},
         u"pdf", false, "en;pdf;a.pdf", "windows-name 6"},
        {"a name with a separator is left out", {"Data\\a;b.pdf", "Data\\c.pdf", "Data\\x;y\\z.pdf"}, u"pdf", false,
         "en;pdf;c.pdf", "semicolon 2"},
        {"no documents folder", {"Pagemere.exe", "a.pdf"}, u"pdf", false, "en;pdf", ""},
    };
    for (const auto& row : kCases) {
        CDiscTree disc;
        FillDisc(disc, row.astrFiles);
        CStringArray astrEntries;
        CLeftOutDocuments leftOut;
        DraftEntries(disc, row.pszViewerType, row.bAll, astrEntries, leftOut);
        EXPECT_EQ(ToUtf8(ComposeSettings(u"en", row.pszViewerType, astrEntries)), row.pszExpected) << row.pszName;
        EXPECT_EQ(DescribeCounts(leftOut), row.pszLeftOut) << row.pszName;
    }
}

TEST(SettingsDraft, ViewerTypeFromWhatTheDiscHolds)
{
    struct {
        const char* pszName;
        std::vector<const char*> astrFiles;
        const char* pszExpected;  // the type, ": ", the reason
    } const kCases[] = {
        {"PDF files below Data", {"Data\\a.pdf", "Data\\G\\b.kvpdf", "Viewer\\KorvaneReader.exe"},
         "pdf: Data holds 2 PDF files, which the disc's PDF reader opens"},
        {"PDF files and presentations: the presentations go to the user's program",
         {"Data\\a.pdf", "Data\\s.pptx", "Data\\t.ppt", "Data\\PPTVIEW.EXE"},
         "pdf: Data holds 1 PDF file and 2 presentations, and the disc's PDF reader opens the PDF files"},
        {"nine PDF files and one presentation",
         {"Data\\1.pdf", "Data\\2.pdf", "Data\\3.pdf", "Data\\4.pdf", "Data\\5.pdf", "Data\\Новинки\\6.pdf",
          "Data\\Новинки\\7.pdf", "Data\\8.kvpdf", "Data\\9.pdf", "Data\\Show.pptx", "Data\\PPTVIEW.EXE"},
         "pdf: Data holds 9 PDF files and 1 presentation, and the disc's PDF reader opens the PDF files"},
        {"more presentations than PDF files", {"Data\\a.pdf", "Data\\s.pptx", "Data\\t.pptx", "Data\\u.pptx"},
         "pdf: Data holds 1 PDF file and 3 presentations, and the disc's PDF reader opens the PDF files"},
        {"presentations with the installer", {"Data\\s.pptx", "Data\\PPTVIEW.EXE", "Data\\PowerPointViewer.exe"},
         "pptx: Data holds 1 presentation, no PDF files and the 2010 viewer's installer"},
        {"presentations without the installer", {"Data\\s.ppt", "Data\\PPTVIEW.EXE", "Data\\~$s.pdf"},
         "ppt: Data holds 1 presentation, no PDF files and no 2010 viewer installer"},
        {"PDF files only below Viewer", {"Viewer\\KorvaneReader.exe", "Viewer\\G\\m.pdf"},
         "pdfcont: Viewer holds 1 PDF file, Data 0"},
        {"more PDF files below Viewer than below Data", {"Viewer\\m.pdf", "Viewer\\n.pdf", "Data\\a.pdf"},
         "pdfcont: Viewer holds 2 PDF files, Data 1"},
        {"a lock file is no presentation", {"Data\\a.pdf", "Data\\~$Show.pptx"},
         "pdf: Data holds 1 PDF file, which the disc's PDF reader opens"},
        {"an empty disc", {"Pagemere.exe"}, "pdf: Data holds no PDF files or presentations yet"},
    };
    for (const auto& row : kCases) {
        CDiscTree disc;
        FillDisc(disc, row.astrFiles);
        CString strReason;
        CString strType = ChooseViewerType(disc, strReason);
        EXPECT_EQ(ToUtf8(strType + u": " + strReason), row.pszExpected) << row.pszName;
    }
}

// Explorer hides hidden and system files; init lists none of them, nor
// anything in a hidden folder, and counts none for the viewer type.
TEST(SettingsDraft, HiddenFilesAreNoDocuments)
{
    CDiscTree disc;
    FillDisc(disc, {"Data\\a.pdf", "Data\\b.pdf", "Data\\Old\\c.pdf", "Data\\s.pptx"});
    for (const char16_t* pszHidden : {u"b.pdf", u"Old"})
        const_cast<CDiscNode*>(disc.FindChild(disc.FindChild(disc.GetRoot(), u"Data"), pszHidden))->bHidden = true;
    CStringArray astrEntries;
    CLeftOutDocuments leftOut;
    DraftEntries(disc, u"pdf", true, astrEntries, leftOut);
    EXPECT_EQ(ToUtf8(ComposeSettings(u"en", u"pdf", astrEntries)), "en;pdf;a.pdf;s.pptx");
    EXPECT_EQ(DescribeCounts(leftOut), "hidden 2");
    CString strReason;
    ChooseViewerType(disc, strReason);
    EXPECT_EQ(ToUtf8(strReason), "Data holds 1 PDF file and 1 presentation, and the disc's PDF reader opens the PDF files");
}

// What the guided run's first question says of the documents left out:
// each reason with its count, in the publisher's words.
TEST(SettingsDraft, LeftOutInAPublishersWords)
{
    struct {
        std::vector<std::pair<Listing, INT_PTR>> counts;
        const char* pszExpected;
    } const kCases[] = {
        {{}, ""},
        {{{kLeftWindowsName, 1}}, "1 file has a name that Windows refuses and is left out; the report says which."},
        {{{kLeftWindowsName, 3}}, "3 files have names that Windows refuses and are left out; the report says which."},
        {{{kLeftSemicolon, 1}},
         "1 file has a name that the settings cannot hold (with a \";\") and is left out; the report says which."},
        {{{kLeftHidden, 2}, {kLeftOtherType, 1}, {kLeftWindowsName, 1}},
         "1 file has a name that Windows refuses, 2 files are hidden and 1 file is a document of a type that this "
         "menu does not list; they are left out, and the report says which."},
    };
    for (const auto& row : kCases) {
        CLeftOutDocuments leftOut;
        for (const auto& count : row.counts)
            leftOut.anCounts[count.first] = count.second;
        EXPECT_EQ(ToUtf8(DescribeLeftOut(leftOut)), row.pszExpected);
    }
}

// What init says of the documents that the menu hands to the user's own
// programs, by kind.
TEST(SettingsDraft, DocumentsForTheUsersPrograms)
{
    struct {
        const char* pszName;
        const char16_t* pszViewerType;
        std::vector<const char16_t*> astrEntries;
        const char* pszExpected;
    } const kCases[] = {
        {"PDF files only", u"pdf", {u"a.pdf", u"b.KVPDF"}, ""},
        {"one presentation", u"pdf", {u"a.pdf", u"Show.pptx"}, "1 presentation (.pptx) will open in the user's own presentation program"},
        {"presentations and other documents, each type once",
         u"pdf",
         {u"G\\s.PPT", u"t.pptx", u"u.ppt", u"notes.docx", u"read me.txt", u"Forms\\", u"list.docx"},
         "3 presentations (.ppt, .pptx) will open in the user's own presentation program; 3 other documents (.docx, .txt) "
         "will open in the user's own programs"},
        {"a folder.name has no type", u"pdf", {u"v1.0\\README"}, "1 other document will open in the user's own programs"},
        {"the presentation viewer opens everything itself", u"ppt", {u"a.pdf", u"s.pptx"}, ""},
    };
    for (const auto& row : kCases) {
        CStringArray astrEntries;
        for (const char16_t* pszEntry : row.astrEntries)
            astrEntries.Add(pszEntry);
        EXPECT_EQ(ToUtf8(DescribeUserOpenings(row.pszViewerType, astrEntries)), row.pszExpected) << row.pszName;
    }
}

}  // namespace
