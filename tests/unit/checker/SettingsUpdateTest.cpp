// What init --update writes: the entries of a settings file kept as written,
// those whose documents are gone dropped, and new documents placed where
// their folder's run ends, for small disc trees held in memory.
#include "init/SettingsDraft.h"
#include "init/SettingsUpdate.h"
#include "TestText.h"
#include "Utf8.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

CString JoinTexts(const CStringArray& astr)
{
    CString str;
    for (INT_PTR i = 0; i < astr.GetSize(); ++i)
        str += (i == 0 ? u"" : u"|") + astr[i];
    return str;
}

TEST(SettingsUpdate, KeepsAddsAndDrops)
{
    // The documents of most rows: two at the top, two folders.
    const std::vector<const char16_t*> kDisc = {u"Pagemere.exe", u"Viewer\\KorvaneReader.exe", u"Data\\a.pdf",
                                                u"Data\\b.pdf", u"Data\\G\\g1.pdf", u"Data\\G\\g2.pdf",
                                                u"Data\\H\\h1.pdf"};
    struct {
        const char* pszName;
        std::vector<const char16_t*> astrExtra;  // more files on the disc
        const char16_t* pszOld;                  // the settings file's text; null: there is none
        const char16_t* pszLanguage;             // --language, or empty
        const char16_t* pszViewerType;           // --viewer, or empty
        bool bAll;
        const char16_t* pszExpected;  // the text written
        const char16_t* pszAdded;     // "|" between entries
        const char16_t* pszDropped;
        bool bChanged;
    } const kCases[] = {
        {"nothing changed", {}, u"en;pdf;a.pdf;b.pdf;G\\g1.pdf;G\\g2.pdf;H\\h1.pdf", u"", u"", false,
         u"en;pdf;a.pdf;b.pdf;G\\g1.pdf;G\\g2.pdf;H\\h1.pdf", u"", u"", false},
        {"nothing changed in a hand-made order, tokens as written", {},
         u"RU;Pdf;H\\h1.pdf;;G\\g2.pdf;b.pdf;G\\g1.pdf;a.pdf", u"", u"", false,
         u"RU;Pdf;H\\h1.pdf;G\\g2.pdf;b.pdf;G\\g1.pdf;a.pdf", u"", u"", false},
        {"added in a folder: at the end of its run", {u"Data\\G\\g10.pdf", u"Data\\G\\g3.pdf"},
         u"ru;pdf;G\\g2.pdf;G\\g1.pdf;a.pdf;b.pdf;H\\h1.pdf", u"", u"", false,
         u"ru;pdf;G\\g2.pdf;G\\g1.pdf;G\\g3.pdf;G\\g10.pdf;a.pdf;b.pdf;H\\h1.pdf", u"G\\g3.pdf|G\\g10.pdf", u"",
         true},
        {"added in a new folder: at the end, in Explorer's order",
         {u"Data\\N\\n10.pdf", u"Data\\N\\n2.pdf", u"Data\\N\\S\\s.pdf"},
         u"en;pdf;a.pdf;b.pdf;G\\g1.pdf;G\\g2.pdf;H\\h1.pdf", u"", u"", false,
         u"en;pdf;a.pdf;b.pdf;G\\g1.pdf;G\\g2.pdf;H\\h1.pdf;N\\n2.pdf;N\\n10.pdf;N\\S\\s.pdf",
         u"N\\n2.pdf|N\\n10.pdf|N\\S\\s.pdf", u"", true},
        {"a new folder inside a kept one stays in the kept one's run", {u"Data\\G\\S\\s.pdf"},
         u"en;pdf;G\\g1.pdf;G\\g2.pdf;a.pdf;H\\h1.pdf;b.pdf", u"", u"", false,
         u"en;pdf;G\\g1.pdf;G\\g2.pdf;G\\S\\s.pdf;a.pdf;H\\h1.pdf;b.pdf", u"G\\S\\s.pdf", u"", true},
        {"added at the top: after the last entry at the top", {u"Data\\c.pdf"},
         u"en;pdf;a.pdf;G\\g1.pdf;G\\g2.pdf;b.pdf;H\\h1.pdf", u"", u"", false,
         u"en;pdf;a.pdf;G\\g1.pdf;G\\g2.pdf;b.pdf;c.pdf;H\\h1.pdf", u"c.pdf", u"", true},
        {"added at the top with none there: at the end", {}, u"en;pdf;G\\g1.pdf;G\\g2.pdf;H\\h1.pdf", u"", u"",
         false, u"en;pdf;G\\g1.pdf;G\\g2.pdf;H\\h1.pdf;a.pdf;b.pdf", u"a.pdf|b.pdf", u"", true},
        {"renamed: dropped, and added at the end of its folder's run", {u"Data\\G\\Prices 2026.pdf"},
         u"en;pdf;a.pdf;b.pdf;G\\g1.pdf;G\\Prices 2025.pdf;G\\g2.pdf;H\\h1.pdf", u"", u"", false,
         u"en;pdf;a.pdf;b.pdf;G\\g1.pdf;G\\g2.pdf;G\\Prices 2026.pdf;H\\h1.pdf", u"G\\Prices 2026.pdf",
         u"G\\Prices 2025.pdf", true},
        {"gone documents and folders dropped", {}, u"en;pdf;a.pdf;old.pdf;b.pdf;Old\\x.pdf;G\\g1.pdf;G\\g2.pdf;H\\h1.pdf",
         u"", u"", false, u"en;pdf;a.pdf;b.pdf;G\\g1.pdf;G\\g2.pdf;H\\h1.pdf", u"", u"old.pdf|Old\\x.pdf", true},
        {"entries with faults kept as written, and their folder's run found", {u"Data\\G\\g3.pdf"},
         u"en;pdf;A.PDF;b.pdf.;g\\G1.pdf;g/g2.pdf;H\\h1.pdf", u"", u"", false,
         u"en;pdf;A.PDF;b.pdf.;g\\G1.pdf;G\\g3.pdf;g/g2.pdf;H\\h1.pdf", u"G\\g3.pdf", u"", true},
        {"a folder entry names the documents below it", {u"Data\\G\\g3.pdf"}, u"en;pdf;a.pdf;b.pdf;G\\;H\\h1.pdf",
         u"", u"", false, u"en;pdf;a.pdf;b.pdf;G\\;H\\h1.pdf", u"", u"", false},
        {"no settings file: as init writes it", {}, nullptr, u"", u"", false,
         u"en;pdf;a.pdf;b.pdf;G\\g1.pdf;G\\g2.pdf;H\\h1.pdf", u"a.pdf|b.pdf|G\\g1.pdf|G\\g2.pdf|H\\h1.pdf", u"", true},
        {"no settings file, language given", {}, nullptr, u"ru", u"", false,
         u"ru;pdf;a.pdf;b.pdf;G\\g1.pdf;G\\g2.pdf;H\\h1.pdf", u"a.pdf|b.pdf|G\\g1.pdf|G\\g2.pdf|H\\h1.pdf", u"", true},
        {"only a language: the viewer type chosen", {}, u"ru", u"", u"", false,
         u"ru;pdf;a.pdf;b.pdf;G\\g1.pdf;G\\g2.pdf;H\\h1.pdf", u"a.pdf|b.pdf|G\\g1.pdf|G\\g2.pdf|H\\h1.pdf", u"", true},
        {"language given", {}, u"en;pdf;a.pdf;b.pdf;G\\g1.pdf;G\\g2.pdf;H\\h1.pdf", u"ru", u"", false,
         u"ru;pdf;a.pdf;b.pdf;G\\g1.pdf;G\\g2.pdf;H\\h1.pdf", u"", u"", true},
        {"viewer type given: the entries below its folder", {u"Viewer\\m.pdf"},
         u"en;pdf;a.pdf;b.pdf;G\\g1.pdf;G\\g2.pdf;H\\h1.pdf", u"", u"pdfcont", false, u"en;pdfcont;m.pdf", u"m.pdf",
         u"a.pdf|b.pdf|G\\g1.pdf|G\\g2.pdf|H\\h1.pdf", true},
        {"every document with --all", {u"Data\\G\\notes.txt"}, u"en;pdf;a.pdf;b.pdf;G\\g1.pdf;G\\g2.pdf;H\\h1.pdf",
         u"", u"", true, u"en;pdf;a.pdf;b.pdf;G\\g1.pdf;G\\g2.pdf;G\\notes.txt;H\\h1.pdf", u"G\\notes.txt", u"",
         true},
    };
    for (const auto& row : kCases) {
        CDiscTree disc;
        for (const char16_t* pszFile : kDisc)
            disc.AddFile(pszFile);
        for (const char16_t* pszFile : row.astrExtra)
            disc.AddFile(pszFile);
        disc.Seal();
        CSettingsText old;
        if (row.pszOld != nullptr) {
            CArray<char> bytes;
            CString strOld(row.pszOld);
            AppendUtf8(bytes, strOld.GetString(), strOld.GetLength());
            ASSERT_TRUE(SplitSettings(reinterpret_cast<const BYTE*>(bytes.GetData()), size_t(bytes.GetSize()), old))
                << row.pszName;
        }
        CSettingsUpdate update;
        UpdateSettings(disc, row.pszOld != nullptr ? &old : nullptr, row.pszLanguage, row.pszViewerType, row.bAll,
                       update);
        const CSettingsText& settings = update.settings;
        EXPECT_EQ(ComposeSettings(settings.strLanguage, settings.strViewerType, settings.astrEntries),
                  CString(row.pszExpected))
            << row.pszName;
        EXPECT_EQ(JoinTexts(update.astrAdded), CString(row.pszAdded)) << row.pszName;
        EXPECT_EQ(JoinTexts(update.astrDropped), CString(row.pszDropped)) << row.pszName;
        EXPECT_EQ(update.bChanged, row.bChanged) << row.pszName;
    }
}

TEST(SettingsUpdate, SplitsTheFileAsTheMenuReadsIt)
{
    struct {
        const char* pszName;
        const char* pszBytes;
        size_t nBytes;
        const char16_t* pszExpected;  // language|viewer type|entries...
    } const kCases[] = {
        {"empty tokens dropped, case kept", "RU;;PDF;a.pdf;;G\\B.pdf;", 23, u"RU|PDF|a.pdf|G\\B.pdf"},
        {"the text ends at a zero byte", "en;pdf;a.pdf\0;b.pdf", 19, u"en|pdf|a.pdf"},
        {"a line break stays in its entry", "en;pdf;a.pdf\r\n", 14, u"en|pdf|a.pdf\r\n"},
        {"only a language", "ru", 2, u"ru||"},
        {"an empty file", "", 0, u"||"},
    };
    for (const auto& row : kCases) {
        CSettingsText settings;
        ASSERT_TRUE(SplitSettings(reinterpret_cast<const BYTE*>(row.pszBytes), row.nBytes, settings)) << row.pszName;
        CString strFound = settings.strLanguage + u"|" + settings.strViewerType + u"|" + JoinTexts(settings.astrEntries);
        EXPECT_EQ(strFound, CString(row.pszExpected)) << row.pszName;
    }
}

}  // namespace
