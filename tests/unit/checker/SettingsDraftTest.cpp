// What init writes: the entries drawn from a disc tree, in the order and with
// the choices that the menu needs, and the viewer type chosen for a disc.
#include "init/SettingsDraft.h"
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

TEST(SettingsDraft, EntriesInExplorerOrderEachFolderOnce)
{
    struct {
        const char* pszName;
        std::vector<const char*> astrFiles;
        const char16_t* pszViewerType;
        bool bAll;
        const char* pszExpected;  // the settings text
    } const kCases[] = {
        {"numbers by value, case ignored", {"Data\\b10.pdf", "Data\\B2.pdf", "Data\\a.pdf", "Data\\b1.pdf"}, u"pdf",
         false, "en;pdf;a.pdf;b1.pdf;B2.pdf;b10.pdf"},
        {"leading zeros and longer numbers", {"Data\\x010.pdf", "Data\\x9.pdf", "Data\\x10.pdf", "Data\\x100.pdf"},
         u"pdf", false, "en;pdf;x9.pdf;x10.pdf;x010.pdf;x100.pdf"},
        {"files before folders, each folder one run",
         {"Data\\Z.pdf", "Data\\G\\b.pdf", "Data\\G\\S\\c.pdf", "Data\\G\\a.pdf", "Data\\A\\d.pdf"}, u"pdf", false,
         "en;pdf;Z.pdf;A\\d.pdf;G\\a.pdf;G\\b.pdf;G\\S\\c.pdf"},
        {"folders by number too", {"Data\\Part10\\a.pdf", "Data\\part2\\b.pdf"}, u"pdf", false,
         "en;pdf;part2\\b.pdf;Part10\\a.pdf"},
        {"Cyrillic names, case ignored", {"Data\\Бета.pdf", "Data\\альфа.pdf", "Data\\Гамма\\в.pdf"}, u"pdf", false,
         "en;pdf;альфа.pdf;Бета.pdf;Гамма\\в.pdf"},
        {"only what the viewer type shows", {"Data\\a.pdf", "Data\\b.kvpdf", "Data\\c.pptx", "Data\\d.txt"}, u"pdf",
         false, "en;pdf;a.pdf;b.kvpdf"},
        {"every document with --all, no programs",
         {"Data\\a.pdf", "Data\\d.txt", "Data\\PPTVIEW.EXE", "Data\\PowerPointViewer.exe", "Data\\x.dll"}, u"pdf",
         true, "en;pdf;a.pdf;d.txt"},
        {"presentations below Data", {"Data\\s.pptx", "Data\\t.PPS", "Data\\PPTVIEW.EXE", "Data\\a.pdf"}, u"pptx",
         false, "en;pptx;s.pptx;t.PPS"},
        {"pdfcont reads below Viewer", {"Viewer\\KorvaneReader.exe", "Viewer\\m.pdf", "Data\\a.pdf"}, u"pdfcont",
         false, "en;pdfcont;m.pdf"},
        {"a name with a separator is left out", {"Data\\a;b.pdf", "Data\\c.pdf"}, u"pdf", false, "en;pdf;c.pdf"},
        {"no documents folder", {"Pagemere.exe"}, u"pdf", false, "en;pdf"},
    };
    for (const auto& row : kCases) {
        CDiscTree disc;
        FillDisc(disc, row.astrFiles);
        CStringArray astrEntries;
        DraftEntries(disc, row.pszViewerType, row.bAll, astrEntries);
        EXPECT_EQ(ToUtf8(ComposeSettings(u"en", row.pszViewerType, astrEntries)), row.pszExpected) << row.pszName;
    }
}

TEST(SettingsDraft, ViewerTypeFromWhatTheDiscHolds)
{
    struct {
        const char* pszName;
        std::vector<const char*> astrFiles;
        const char* pszExpected;
    } const kCases[] = {
        {"PDF documents below Data", {"Data\\a.pdf", "Viewer\\KorvaneReader.exe"}, "pdf"},
        {"presentations with the installer", {"Data\\s.pptx", "Data\\PPTVIEW.EXE", "Data\\PowerPointViewer.exe"},
         "pptx"},
        {"presentations without the installer", {"Data\\s.ppt", "Data\\PPTVIEW.EXE"}, "ppt"},
        {"PDF documents only below Viewer", {"Viewer\\KorvaneReader.exe", "Viewer\\G\\m.pdf"}, "pdfcont"},
        {"an empty disc", {"Pagemere.exe"}, "pdf"},
    };
    for (const auto& row : kCases) {
        CDiscTree disc;
        FillDisc(disc, row.astrFiles);
        CString strReason;
        EXPECT_EQ(ToUtf8(ChooseViewerType(disc, strReason)), row.pszExpected) << row.pszName;
    }
}

}  // namespace
