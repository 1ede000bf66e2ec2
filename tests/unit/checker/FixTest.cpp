// What "Pagecheck fix" writes for the publishers' mistakes and the faulty
// sample disc, exactly; and that a second fix finds nothing more to edit.
#include "FindingRows.h"

#include <gtest/gtest.h>

using namespace finding_rows;

// The publishers' mistakes and the faulty sample disc: what "Pagecheck fix"
// writes, exactly, and the fix holds (ExpectFixHolds).
TEST(Fix, WritesWhatTheFindingsAdvise)
{
    const std::vector<const char*> astrSample = {"Pagemere.exe", "autorun.inf", "Viewer\\KorvaneReader.exe",
                                                 "Data\\Welcome.pdf", "Data\\Guides\\Getting started.pdf",
                                                 "Data\\Guides\\Service.kvpdf", "Data\\Price list.pdf",
                                                 "Data\\Guides\\Safety.pdf"};
    const std::vector<const char*> astrNew = {"Pagemere.exe", "autorun.inf", "Viewer\\KorvaneReader.exe",
                                              "Data\\\xD0\x9D\xD0\xBE\xD0\xB2\xD0\xB8\xD0\xBD\xD0\xBA\xD0\xB8\\Mars.pdf",
                                              "Data\\\xD0\x9D\xD0\xBE\xD0\xB2\xD0\xB8\xD0\xBD\xD0\xBA\xD0\xB8\\Astronomy.pdf",
                                              "Data\\Catalogue\\Price.pdf"};
    // "Новинки" in UTF-8 and in Windows-1251.
    const std::string strNovinki = "\xD0\x9D\xD0\xBE\xD0\xB2\xD0\xB8\xD0\xBD\xD0\xBA\xD0\xB8";
    const std::string strNovinki1251 = "\xCD\xEE\xE2\xE8\xED\xEA\xE8";
    // "Ёлки.pdf", "Зима.pdf" and its first letter.
    const std::string strYolki = "\xD0\x81\xD0\xBB\xD0\xBA\xD0\xB8.pdf";
    const std::string strZe = "\xD0\x97";
    const std::string strZima = strZe + "\xD0\xB8\xD0\xBC\xD0\xB0.pdf";
    const std::vector<const char*> kWinterDisc = {"Pagemere.exe", "autorun.inf", "Viewer\\KorvaneReader.exe",
                                                  "Data\\\xD0\x81\xD0\xBB\xD0\xBA\xD0\xB8.pdf",
                                                  "Data\\\xD0\x97\xD0\xB8\xD0\xBC\xD0\xB0.pdf"};
    const std::vector<const char*> kLeadingBlankDisc = {"Pagemere.exe", "autorun.inf", "Viewer\\KorvaneReader.exe",
                                                        "Data\\ Price list.pdf", "Data\\Welcome.pdf"};
    const std::vector<const char*> kGuideDisc = {"Pagemere.exe", "autorun.inf", "Viewer\\KorvaneReader.exe",
                                                 "Data\\Guide.pdf", "Data\\b.pdf"};
    const struct {
        const char* pszName;
        std::string strSettings;
        std::vector<const char*> astrFiles;
        std::string strFixed;
    } kCases[] = {
        {"the faulty sample disc",
         "\xEF\xBB\xBFru;pdf;Welcome.pdf;Guides\\Getting started.pdf; Price list.pdf;Extras\\Notes.pdf;"
         "Guides/Safety.pdf;Guides\\Servise.kvpdf;Welcome.pdf\r\n",
         astrSample,
         "ru;pdf;Welcome.pdf;Price list.pdf;Guides\\Getting started.pdf;Guides\\Safety.pdf;Guides\\Service.kvpdf;"
         "Extras\\Notes.pdf"},
        {"a moved document corrected into its folder's run", "en;pdf;" + strNovinki +
         "\\Mars.pdf;Catalogue\\Price.pdf;Astronomy.pdf", astrNew,
         "en;pdf;" + strNovinki + "\\Mars.pdf;" + strNovinki + "\\Astronomy.pdf;Catalogue\\Price.pdf"},
        {"saved in Windows-1251", "ru;pdf;" + strNovinki1251 + "\\Mars.pdf;" + strNovinki1251 +
         "\\Astronomy.pdf;Catalogue\\Price.pdf", astrNew,
         "ru;pdf;" + strNovinki + "\\Mars.pdf;" + strNovinki + "\\Astronomy.pdf;Catalogue\\Price.pdf"},
        {"one line break after the last entry", "en;pdf;a.pdf;G\\b.pdf\r\n", kPdfDisc, "en;pdf;a.pdf;G\\b.pdf"},
        {"tokens on lines of their own", "en;\r\npdf;\r\na.pdf;\r\nG\\b.pdf\r\n", kPdfDisc, "en;pdf;a.pdf;G\\b.pdf"},
        {"blanks around the tokens", " ru ; pdf ;a.pdf ; G\\b.pdf", kPdfDisc, "ru;pdf;a.pdf;G\\b.pdf"},
        {"letter case and a slash", "en;pdf;A.PDF;g/B.pdf", kPdfDisc, "en;pdf;a.pdf;G\\b.pdf"},
        {"a duplicate and a folder split", "en;pdf;G\\b.pdf;a.pdf;G\\c.pdf;a.pdf", With(kPdfDisc, {"Data\\G\\c.pdf"}),
         "en;pdf;a.pdf;G\\b.pdf;G\\c.pdf"},
        {"a zero byte", "en;pdf;a.pdf;G\\b.pdf" + std::string(1, '\0') + "junk", kPdfDisc, "en;pdf;a.pdf;G\\b.pdf"},
        {"a typo of two letters", "en;pdf;a.pdf;G\\bb.pdff", kPdfDisc, "en;pdf;a.pdf;G\\b.pdf"},
        {"a renamed presentation behind a line break", "en;pdf;a.pdf;G\\b.pdf;Show 2025.pptx\r\n",
         With(kPdfDisc, {"Data\\Show 2026.pptx"}), "en;pdf;a.pdf;Show 2026.pptx;G\\b.pdf"},
        // A blank at the start of a name is Windows's too: kept where the file has it.
        {"a name that starts with a blank", "en;pdf; Price list.pdf;Welcome.pdf", kLeadingBlankDisc,
         "en;pdf; Price list.pdf;Welcome.pdf"},
        {"a blank moved to the end of a name that starts with one", "en;pdf;Price list.pdf ;Welcome.pdf",
         kLeadingBlankDisc, "en;pdf; Price list.pdf;Welcome.pdf"},
        {"a line break after a name that starts with a blank", "en;pdf; Price list.pdf\r\n;Welcome.pdf",
         kLeadingBlankDisc, "en;pdf; Price list.pdf;Welcome.pdf"},
        // UTF-8 with one broken character stays UTF-8: the broken bytes go.
        {"a broken character, and a zero byte in another", "ru;pdf;" + strYolki + ";" + strZe + "\xD0" +
         std::string(1, '\0') + "\xB8" + "\xD0\xBC\xD0\xB0.pdf", kWinterDisc, "ru;pdf;" + strYolki + ";" + strZe},
        {"a broken character in a name one letter away", "ru;pdf;" + strYolki + ";" + strZe + "\xD0\xD0\xBC\xD0\xB0.pdf",
         kWinterDisc, "ru;pdf;" + strYolki + ";" + strZima},
        {"a byte-order mark before Windows-1251", "\xEF\xBB\xBFru;pdf;" + strNovinki1251 + "\\Mars.pdf;" +
         strNovinki1251 + "\\Astronomy.pdf;Catalogue\\Price.pdf", astrNew,
         "ru;pdf;" + strNovinki + "\\Mars.pdf;" + strNovinki + "\\Astronomy.pdf;Catalogue\\Price.pdf"},
        {"a byte-order mark and a file that ends inside a character", "\xEF\xBB\xBFru;pdf;" + strYolki + ";\xD0",
         kWinterDisc, "ru;pdf;" + strYolki},
        // One run clears what the next would otherwise find.
        {"a line break after a name in other letter case", "en;pdf;guide.PDF\r\n;b.pdf", kGuideDisc,
         "en;pdf;Guide.pdf;b.pdf"},
        {"a blank after a name in other letter case", "en;pdf;guide.PDF ;b.pdf", kGuideDisc, "en;pdf;Guide.pdf;b.pdf"},
        {"a byte-order mark and a blank before the language", "\xEF\xBB\xBF en;pdf;Guide.pdf;b.pdf", kGuideDisc,
         "en;pdf;Guide.pdf;b.pdf"},
        {"a typo below the folder of a type with a blank", "en;pdfcont ;Giude.pdf;b.pdf",
         {"Pagemere.exe", "autorun.inf", "Viewer\\KorvaneReader.exe", "Viewer\\Guide.pdf", "Viewer\\b.pdf"},
         "en;pdfcont;Guide.pdf;b.pdf"},
        // A token of nothing would not be read, and the tokens after it would move up.
        {"an entry of one blank", "en;pdf;a.pdf;G\\b.pdf; ", kPdfDisc, "en;pdf;a.pdf;G\\b.pdf"},
        {"a language of only the byte-order mark", "\xEF\xBB\xBF;pdf;a.pdf;G\\b.pdf", kPdfDisc,
         "en;pdf;a.pdf;G\\b.pdf"},
        {"a viewer type of one blank", "en; ;a.pdf;G\\b.pdf", kPdfDisc, "en; ;a.pdf;G\\b.pdf"},
        // No edit to a document that Windows cannot open by that name.
        {"a likely document below a folder that ends in a blank", "en;pdf;b.pdf;Notes \\Samples 2025.pdf",
         {"Pagemere.exe", "autorun.inf", "Viewer\\KorvaneReader.exe", "Data\\b.pdf",
          "Data\\Notes \\Samples 2021.pdf"},
         "en;pdf;b.pdf;Notes \\Samples 2025.pdf"},
    };
    for (const auto& c : kCases) {
        CFindingsCase row{c.pszName, kSettingsRead, c.strSettings, c.astrFiles, {}};
        std::unique_ptr<CDiscReport> pReport;
        EXPECT_EQ(FixSettings(row, pReport), c.strFixed) << c.pszName;
        ExpectFixHolds(row);
        // A second fix finds nothing more to edit.
        CFindingsCase fixedRow = row;
        fixedRow.strSettings = c.strFixed;
        EXPECT_EQ(FixSettings(fixedRow, pReport), c.strFixed) << c.pszName << ", fixed again";
    }
}
