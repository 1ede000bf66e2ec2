// The page menu of a settings file on a disc: a table of settings and disc
// trees, each with the lines of the items the page must hold, in order
// (read back with ReadPageMenuItems): the menu's own grouping, each document
// a link to its file as the disc spells it, encoded for a URL, and a
// document the disc lacks without one. Then the page's texts in the menu's
// language and the items read back as the menu shows them.
#include "disc/DiscNames.h"
#include "menuhost/MenuPreview.h"
#include "report/PageMenu.h"
#include "settings/SettingsParser.h"
#include "TestText.h"
#include "Utf8.h"

#include <gtest/gtest.h>

#include <string.h>
#include <string>
#include <vector>

namespace {

CString FromUtf8(const char* psz)
{
    CString str;
    ConvertUtf8ToUtf16(psz, int(strlen(psz)), str);
    return str;
}

std::string ToUtf8(const CString& str)
{
    CArray<char> bytes;
    AppendUtf8(bytes, str.GetString(), str.GetLength());
    return std::string(bytes.GetData() != nullptr ? bytes.GetData() : "", size_t(bytes.GetSize()));
}

// The page of the settings on a disc of the files (below the disc folder,
// "\" between names), for the menu program Pagemere.exe.
std::string ComposePage(const char* pszSettings, const std::vector<const char*>& astrFiles,
                        const char16_t* pszMenuName = kMenuProgramName)
{
    CDiscTree disc;
    for (const char* pszFile : astrFiles)
        disc.AddFile(FromUtf8(pszFile));
    disc.Seal();
    CArray<char> bytes;
    ComposePageMenu(reinterpret_cast<const BYTE*>(pszSettings), strlen(pszSettings), disc, pszMenuName, bytes);
    return std::string(bytes.GetData(), size_t(bytes.GetSize()));
}

std::vector<std::string> ReadLines(const std::string& strPage)
{
    COwnedArray<CPageMenuItem> items;
    ReadPageMenuItems(strPage.data(), strPage.size(), items);
    std::vector<std::string> astrLines;
    for (INT_PTR i = 0; i < items.GetSize(); ++i)
        astrLines.push_back(ToUtf8(items[i].strLine));
    return astrLines;
}

const std::vector<const char*> kSampleDisc = {
    "Pagemere.exe", "Viewer\\KorvaneReader.exe", "Data\\Welcome.pdf", "Data\\Guides\\Getting started.pdf",
    "Data\\Guides\\Service.kvpdf", "Data\\Guides\\Safety.pdf", "Data\\Price list.pdf"};

TEST(PageMenu, ItemsInTheMenusOrderLinkedToTheDiscsFiles)
{
    struct {
        const char* pszName;
        const char* pszSettings;
        std::vector<const char*> astrFiles;
        std::vector<const char*> astrLines;
    } const kCases[] = {
        {"the sample disc: a document after a folder's run shows before the folder",
         "en;pdf;Welcome.pdf;Guides\\Getting started.pdf;Guides\\Service.kvpdf;Price list.pdf;Guides\\Safety.pdf",
         kSampleDisc,
         {"<li class=\"document\"><a href=\"Data/Welcome.pdf\">Welcome.pdf</a></li>",
          "<li class=\"document\"><a href=\"Data/Price%20list.pdf\">Price list.pdf</a></li>",
          "<li class=\"group\"><details><summary>Guides</summary><ul>",
          "<li class=\"document\"><a href=\"Data/Guides/Getting%20started.pdf\">Getting started.pdf</a></li>",
          "<li class=\"document\"><a href=\"Data/Guides/Service.kvpdf\">Service.kvpdf</a></li>",
          "<li class=\"document\"><a href=\"Data/Guides/Safety.pdf\">Safety.pdf</a></li>"}},
        {"blanks kept in the text, encoded in the link",
         "en;pdf; Leading.pdf;Two  blanks.pdf",
         {"Data\\ Leading.pdf", "Data\\Two  blanks.pdf"},
         {"<li class=\"document\"><a href=\"Data/%20Leading.pdf\"> Leading.pdf</a></li>",
          "<li class=\"document\"><a href=\"Data/Two%20%20blanks.pdf\">Two  blanks.pdf</a></li>"}},
        {"a URL's own characters and markup in names",
         "en;pdf;#1 & 100%?.pdf;<b>&lt.pdf",
         {"Data\\#1 & 100%?.pdf", "Data\\<b>&lt.pdf"},
         {"<li class=\"document\"><a href=\"Data/%231%20%26%20100%25%3F.pdf\">#1 &amp; 100%?.pdf</a></li>",
          "<li class=\"document\"><a href=\"Data/%3Cb%3E%26lt.pdf\">&lt;b&gt;&amp;lt.pdf</a></li>"}},
        {"Cyrillic names, folders three deep, the first item a group that opens; in a folder a document after "
         "a subfolder's run shows before it",
         "ru;pdf;Каталоги\\Весна\\Сад\\Лейки.pdf;Каталоги\\Осень.pdf;Прайс\\Лето.pdf",
         {"Data\\Каталоги\\Весна\\Сад\\Лейки.pdf", "Data\\Каталоги\\Осень.pdf", "Data\\Прайс\\Лето.pdf"},
         {"<li class=\"group\"><details open><summary>Каталоги</summary><ul>",
          "<li class=\"document\"><a href=\"Data/%D0%9A%D0%B0%D1%82%D0%B0%D0%BB%D0%BE%D0%B3%D0%B8/"
          "%D0%9E%D1%81%D0%B5%D0%BD%D1%8C.pdf\">Осень.pdf</a></li>",
          "<li class=\"group\"><details><summary>Весна</summary><ul>",
          "<li class=\"group\"><details><summary>Сад</summary><ul>",
          "<li class=\"document\"><a href=\"Data/%D0%9A%D0%B0%D1%82%D0%B0%D0%BB%D0%BE%D0%B3%D0%B8/"
          "%D0%92%D0%B5%D1%81%D0%BD%D0%B0/%D0%A1%D0%B0%D0%B4/%D0%9B%D0%B5%D0%B9%D0%BA%D0%B8.pdf\">Лейки.pdf</a></li>",
          "<li class=\"group\"><details><summary>Прайс</summary><ul>",
          "<li class=\"document\"><a href=\"Data/%D0%9F%D1%80%D0%B0%D0%B9%D1%81/%D0%9B%D0%B5%D1%82%D0%BE.pdf\">"
          "Лето.pdf</a></li>"}},
        {"the menu's text in the entry's letter case, the link in the disc's",
         "en;pdf;READ ME.PDF;guides\\SETUP.pdf",
         {"Data\\Guides\\Setup.pdf", "Data\\Read me.pdf"},
         {"<li class=\"document\"><a href=\"Data/Read%20me.pdf\">READ ME.PDF</a></li>",
          "<li class=\"group\"><details><summary>guides</summary><ul>",
          "<li class=\"document\"><a href=\"Data/Guides/Setup.pdf\">SETUP.pdf</a></li>"}},
        {"a document the disc lacks is no link; a folder entry links its folder",
         "en;pdf;Gone.pdf;Samples\\;Manual.pdf",
         {"Data\\Samples\\a.pdf", "Data\\Manual.pdf"},
         {"<li class=\"document\"><span class=\"missing\">Gone.pdf</span></li>",
          "<li class=\"folder\"><a href=\"Data/Samples/\">Samples</a></li>",
          "<li class=\"document\"><a href=\"Data/Manual.pdf\">Manual.pdf</a></li>"}},
        {"a forward slash: no group, as in the menu; the link finds the file",
         "en;pdf;Guides/Setup.pdf;a.pdf",
         {"Data\\Guides\\Setup.pdf", "Data\\a.pdf"},
         {"<li class=\"document\"><a href=\"Data/Guides/Setup.pdf\">Guides/Setup.pdf</a></li>",
          "<li class=\"document\"><a href=\"Data/a.pdf\">a.pdf</a></li>"}},
        {"pdfcont's documents below Viewer, also with a blank around the type",
         "en; pdfcont ;Manual.kvpdf;Notes.pdf",
         {"Viewer\\KorvaneReader.exe", "Viewer\\Manual.kvpdf", "Viewer\\Notes.pdf"},
         {"<li class=\"document\"><a href=\"Viewer/Manual.kvpdf\">Manual.kvpdf</a></li>",
          "<li class=\"document\"><a href=\"Viewer/Notes.pdf\">Notes.pdf</a></li>"}},
        {"an unknown viewer type: below Data, where the check looks",
         "en;doc;a.pdf;b.pdf",
         {"Data\\a.pdf", "Data\\b.pdf"},
         {"<li class=\"document\"><a href=\"Data/a.pdf\">a.pdf</a></li>",
          "<li class=\"document\"><a href=\"Data/b.pdf\">b.pdf</a></li>"}},
        {"a run that ends deeper closes every list it opened",
         "en;pdf;e.pdf;A\\B\\C\\d.pdf;F\\g.pdf",
         {"Data\\A\\B\\C\\d.pdf", "Data\\e.pdf", "Data\\F\\g.pdf"},
         {"<li class=\"document\"><a href=\"Data/e.pdf\">e.pdf</a></li>",
          "<li class=\"group\"><details><summary>A</summary><ul>",
          "<li class=\"group\"><details><summary>B</summary><ul>",
          "<li class=\"group\"><details><summary>C</summary><ul>",
          "<li class=\"document\"><a href=\"Data/A/B/C/d.pdf\">d.pdf</a></li>",
          "<li class=\"group\"><details><summary>F</summary><ul>",
          "<li class=\"document\"><a href=\"Data/F/g.pdf\">g.pdf</a></li>"}},
        {"no documents", "en;pdf", {"Data\\a.pdf"}, {}},
    };
    for (const auto& row : kCases) {
        std::string strPage = ComposePage(row.pszSettings, row.astrFiles);
        EXPECT_EQ(ReadLines(strPage), std::vector<std::string>(row.astrLines.begin(), row.astrLines.end()))
            << row.pszName;
        // Every list the page opens, it closes.
        size_t nOpened = 0, nClosed = 0;
        for (size_t i = strPage.find("<ul"); i != std::string::npos; i = strPage.find("<ul", i + 1))
            ++nOpened;
        for (size_t i = strPage.find("</ul>"); i != std::string::npos; i = strPage.find("</ul>", i + 1))
            ++nClosed;
        EXPECT_EQ(nOpened, nClosed) << row.pszName;
        EXPECT_EQ(strPage.find("<script"), std::string::npos) << row.pszName;
    }
}

// The page's language, title, name and the lines under the list: the note
// on documents browsers do not show only where one is linked, and the menu
// program that Windows users double-click.
TEST(PageMenu, TextsInTheMenusLanguage)
{
    struct {
        const char* pszSettings;
        std::vector<const char*> astrFiles;
        const char16_t* pszMenuName;
        const char16_t* pszPageName;
        std::vector<const char*> astrHeld;
        std::vector<const char*> astrNotHeld;
    } const kCases[] = {
        {"en;pdf;a.pdf;b.pdf", {"Data\\a.pdf", "Data\\b.pdf"}, kMenuProgramName, kPageMenuName,
         {"<html lang=\"en\">", "<title>Open Document</title>", "<h1>Open Document</h1>",
          "double-click Pagemere.exe at the top of the disc."},
         {"class=\"other\""}},
        {"RU;pdf;a.pdf;b.pdf", {"Data\\a.pdf", "Data\\b.pdf"}, u"Каталог.exe", kRussianPageMenuName,
         {"<html lang=\"ru\">", "<title>Открыть документ</title>", "дважды щёлкните Каталог.exe в корне диска."},
         {"class=\"other\""}},
        {"de;pptx;Show.pptx;Notes.pdf", {"Data\\Show.pptx", "Data\\Notes.pdf"}, kMenuProgramName, kPageMenuName,
         {"<html lang=\"en\">", "<p class=\"other\">Documents that a browser cannot show"}, {}},
        {"ru;pdfcont;Manual.kvpdf;b.pdf", {"Viewer\\Manual.kvpdf", "Viewer\\b.pdf"}, kMenuProgramName,
         kRussianPageMenuName, {"<p class=\"other\">Документы, которые браузер не показывает"}, {}},
        // A presentation the disc lacks opens nowhere.
        {"en;pdf;Gone.pptx;b.pdf", {"Data\\b.pdf"}, kMenuProgramName, kPageMenuName, {}, {"class=\"other\""}},
    };
    for (const auto& row : kCases) {
        std::string strPage = ComposePage(row.pszSettings, row.astrFiles, row.pszMenuName);
        for (const char* pszHeld : row.astrHeld)
            EXPECT_NE(strPage.find(pszHeld), std::string::npos) << row.pszSettings << ": " << pszHeld;
        for (const char* pszNotHeld : row.astrNotHeld)
            EXPECT_EQ(strPage.find(pszNotHeld), std::string::npos) << row.pszSettings << ": " << pszNotHeld;
        CDiscTree disc;
        disc.Seal();
        CArray<char> bytes;
        EXPECT_EQ(CString(ComposePageMenu(reinterpret_cast<const BYTE*>(row.pszSettings), strlen(row.pszSettings),
                                          disc, row.pszMenuName, bytes)),
                  CString(row.pszPageName))
            << row.pszSettings;
    }
}

// Read back, the page's items are the menu's: its levels and texts in its
// order, and each link's path on the disc; a missing document's text that
// holds a link's letters is no link.
TEST(PageMenu, ReadBackAsTheMenuShowsIt)
{
    const char* pszSettings =
        "en;pdf;Welcome.pdf;Guides\\Getting started.pdf;Guides\\Service.kvpdf;Price list.pdf;Guides\\Safety.pdf;"
        "Gone href=\"Data/Welcome.pdf\".pdf;Tom & <Jerry>.pdf";
    std::vector<const char*> astrFiles = kSampleDisc;
    astrFiles.push_back("Data\\Tom & <Jerry>.pdf");
    std::string strPage = ComposePage(pszSettings, astrFiles);
    COwnedArray<CPageMenuItem> items;
    ReadPageMenuItems(strPage.data(), strPage.size(), items);

    CString strLanguage, strViewerType;
    CStringArray astrEntries;
    ASSERT_TRUE(ParseSettings(reinterpret_cast<const BYTE*>(pszSettings), strlen(pszSettings), strLanguage,
                              strViewerType, astrEntries));
    COwnedArray<CMenuItem> menu;
    PreviewMenu(astrEntries, menu);
    ASSERT_EQ(items.GetSize(), menu.GetSize());
    for (INT_PTR i = 0; i < menu.GetSize(); ++i) {
        EXPECT_EQ(items[i].nLevel, menu[i].nLevel) << i;
        EXPECT_EQ(items[i].strText, menu[i].strText) << i;
        // A text that holds what a link holds is no link.
        CString strPath = menu[i].kind == kItemGroup || menu[i].strText.Find(u'"') >= 0
                              ? CString()
                              : u"Data\\" + menu[i].strPath;
        EXPECT_EQ(items[i].strPath, strPath) << i;
    }
}

}  // namespace
