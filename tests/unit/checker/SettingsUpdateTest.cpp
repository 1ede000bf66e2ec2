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

// The documents of most rows: two at the top, two folders.
const std::vector<const char16_t*> kDisc = {u"Pagemere.exe", u"Viewer\\KorvaneReader.exe", u"Data\\a.pdf",
                                            u"Data\\b.pdf", u"Data\\G\\g1.pdf", u"Data\\G\\g2.pdf",
                                            u"Data\\H\\h1.pdf"};

// Updates the settings text pszOld (null: no settings file) on a disc of
// the files.
void RunUpdateOn(const std::vector<const char16_t*>& astrFiles, const char16_t* pszOld, const char16_t* pszLanguage,
                 const char16_t* pszViewerType, bool bAll, CSettingsUpdate& update)
{
    CDiscTree disc;
    for (const char16_t* pszFile : astrFiles)
        disc.AddFile(pszFile);
    disc.Seal();
    CSettingsText old;
    if (pszOld != nullptr) {
        CArray<char> bytes;
        CString strOld(pszOld);
        AppendUtf8(bytes, strOld.GetString(), strOld.GetLength());
        ASSERT_TRUE(SplitSettings(reinterpret_cast<const BYTE*>(bytes.GetData()), size_t(bytes.GetSize()), old));
    }
    UpdateSettings(disc, pszOld != nullptr ? &old : nullptr, pszLanguage, pszViewerType, bAll, update);
}

// The same on kDisc with the extra files.
void RunUpdate(const std::vector<const char16_t*>& astrExtra, const char16_t* pszOld, const char16_t* pszLanguage,
               const char16_t* pszViewerType, bool bAll, CSettingsUpdate& update)
{
    std::vector<const char16_t*> astrFiles = kDisc;
    astrFiles.insert(astrFiles.end(), astrExtra.begin(), astrExtra.end());
    RunUpdateOn(astrFiles, pszOld, pszLanguage, pszViewerType, bAll, update);
}

// The renames, "old>new" with "|" between.
CString JoinRenames(const CSettingsUpdate& update)
{
    CString str;
    for (INT_PTR i = 0; i < update.astrRenamedFrom.GetSize(); ++i)
        str += (i == 0 ? u"" : u"|") + update.astrRenamedFrom[i] + u">" + update.astrRenamedTo[i];
    return str;
}

CString ComposeUpdated(const CSettingsUpdate& update)
{
    const CSettingsText& settings = update.settings;
    return ComposeSettings(settings.strLanguage, settings.strViewerType, settings.astrEntries);
}

TEST(SettingsUpdate, KeepsAddsAndDrops)
{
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
        {"added at the top: before the first folder, where the menu shows it", {u"Data\\c.pdf"},
         u"en;pdf;a.pdf;G\\g1.pdf;G\\g2.pdf;b.pdf;H\\h1.pdf", u"", u"", false,
         u"en;pdf;a.pdf;c.pdf;G\\g1.pdf;G\\g2.pdf;b.pdf;H\\h1.pdf", u"c.pdf", u"", true},
        {"added at the top with none there: first", {}, u"en;pdf;G\\g1.pdf;G\\g2.pdf;H\\h1.pdf", u"", u"",
         false, u"en;pdf;a.pdf;b.pdf;G\\g1.pdf;G\\g2.pdf;H\\h1.pdf", u"a.pdf|b.pdf", u"", true},
        {"gone documents and folders dropped", {}, u"en;pdf;a.pdf;old.pdf;b.pdf;Old\\x.pdf;G\\g1.pdf;G\\g2.pdf;H\\h1.pdf",
         u"", u"", false, u"en;pdf;a.pdf;b.pdf;G\\g1.pdf;G\\g2.pdf;H\\h1.pdf", u"", u"old.pdf|Old\\x.pdf", true},
        {"entries with faults kept as written; a folder spelt otherwise is another for the menu", {u"Data\\G\\g3.pdf"},
         u"en;pdf;A.PDF;b.pdf.;g\\G1.pdf;g/g2.pdf;H\\h1.pdf", u"", u"", false,
         u"en;pdf;A.PDF;b.pdf.;g\\G1.pdf;g/g2.pdf;H\\h1.pdf;G\\g3.pdf", u"G\\g3.pdf", u"", true},
        {"an entry with blanks and line breaks around it names its document, and stays as written", {},
         u"en;pdf;a.pdf ;\r\nb.pdf\r\n;G\\g1.pdf;G\\g2.pdf;H\\h1.pdf", u"", u"", false,
         u"en;pdf;a.pdf ;\r\nb.pdf\r\n;G\\g1.pdf;G\\g2.pdf;H\\h1.pdf", u"", u"", false},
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
        CSettingsUpdate update;
        RunUpdate(row.astrExtra, row.pszOld, row.pszLanguage, row.pszViewerType, row.bAll, update);
        EXPECT_EQ(ComposeUpdated(update), CString(row.pszExpected)) << row.pszName;
        EXPECT_EQ(JoinTexts(update.astrAdded), CString(row.pszAdded)) << row.pszName;
        EXPECT_EQ(JoinTexts(update.astrDropped), CString(row.pszDropped)) << row.pszName;
        EXPECT_EQ(update.bChanged, row.bChanged) << row.pszName;
    }
}

// Where --update puts new entries and renamed ones: where the menu shows
// them in the settings' order, whatever the kept entries' own order; a
// renamed document in the old entry's place where the menu shows it in
// order there. Files that are no documents are never added.
TEST(SettingsUpdate, PlacesNewAndRenamedEntries)
{
    struct {
        const char* pszName;
        std::vector<const char16_t*> astrExtra;
        const char16_t* pszOld;
        bool bAll;
        const char16_t* pszExpected;
        const char16_t* pszRenamed;  // "old>new", "|" between
        const char16_t* pszAdded;
        const char16_t* pszDropped;
    } const kCases[] = {
        {"a year changed: the old entry's place", {u"Data\\G\\Prices 2026.pdf"},
         u"en;pdf;a.pdf;b.pdf;G\\g1.pdf;G\\Prices 2025.pdf;G\\g2.pdf;H\\h1.pdf", false,
         u"en;pdf;a.pdf;b.pdf;G\\g1.pdf;G\\Prices 2026.pdf;G\\g2.pdf;H\\h1.pdf", u"G\\Prices 2025.pdf>G\\Prices 2026.pdf",
         u"", u""},
        {"the presentation among the top documents", {u"Data\\Catalogue presentation 2026.pptx"},
         u"en;pdf;a.pdf;Catalogue presentation 2025.pptx;b.pdf;G\\g1.pdf;G\\g2.pdf;H\\h1.pdf", false,
         u"en;pdf;a.pdf;Catalogue presentation 2026.pptx;b.pdf;G\\g1.pdf;G\\g2.pdf;H\\h1.pdf",
         u"Catalogue presentation 2025.pptx>Catalogue presentation 2026.pptx", u"", u""},
        {"other numbers, more than two edits apart", {u"Data\\H\\Report 2025-2026.pdf"},
         u"en;pdf;a.pdf;b.pdf;G\\g1.pdf;G\\g2.pdf;H\\Report 2019-2020.pdf;H\\h1.pdf", false,
         u"en;pdf;a.pdf;b.pdf;G\\g1.pdf;G\\g2.pdf;H\\Report 2025-2026.pdf;H\\h1.pdf",
         u"H\\Report 2019-2020.pdf>H\\Report 2025-2026.pdf", u"", u""},
        {"alone in its folder: the folder keeps its place", {u"Data\\P\\Show 2026.pptx"},
         u"en;pdf;a.pdf;b.pdf;P\\Show 2025.pptx;G\\g1.pdf;G\\g2.pdf;H\\h1.pdf", false,
         u"en;pdf;a.pdf;b.pdf;P\\Show 2026.pptx;G\\g1.pdf;G\\g2.pdf;H\\h1.pdf", u"P\\Show 2025.pptx>P\\Show 2026.pptx",
         u"", u""},
        {"where the menu shows it out of order: placed as a new one", {u"Data\\Cat 2026.pdf"},
         u"en;pdf;a.pdf;G\\g1.pdf;G\\g2.pdf;Cat 2025.pdf;H\\h1.pdf;b.pdf", false,
         u"en;pdf;a.pdf;Cat 2026.pdf;G\\g1.pdf;G\\g2.pdf;H\\h1.pdf;b.pdf", u"Cat 2025.pdf>Cat 2026.pdf", u"", u""},
        {"in another folder, or not close: dropped and added", {u"Data\\G\\Tariffs.pdf", u"Data\\H\\Prices 2026.pdf"},
         u"en;pdf;a.pdf;b.pdf;G\\g1.pdf;G\\Prices 2025.pdf;G\\g2.pdf;H\\h1.pdf", false,
         u"en;pdf;a.pdf;b.pdf;G\\g1.pdf;G\\g2.pdf;G\\Tariffs.pdf;H\\h1.pdf;H\\Prices 2026.pdf", u"",
         u"G\\Tariffs.pdf|H\\Prices 2026.pdf", u"G\\Prices 2025.pdf"},
        {"a document of a kept folder goes before its subfolders", {u"Data\\G\\S\\s1.pdf", u"Data\\G\\g0.pdf"},
         u"en;pdf;a.pdf;b.pdf;G\\g1.pdf;G\\S\\s1.pdf;G\\g2.pdf;H\\h1.pdf", false,
         u"en;pdf;a.pdf;b.pdf;G\\g0.pdf;G\\g1.pdf;G\\S\\s1.pdf;G\\g2.pdf;H\\h1.pdf", u"", u"G\\g0.pdf", u""},
        {"a new subfolder at the end of its folder's run", {u"Data\\G\\S\\s1.pdf", u"Data\\G\\T\\t.pdf"},
         u"en;pdf;a.pdf;b.pdf;G\\g1.pdf;G\\g2.pdf;G\\S\\s1.pdf;H\\h1.pdf", false,
         u"en;pdf;a.pdf;b.pdf;G\\g1.pdf;G\\g2.pdf;G\\S\\s1.pdf;G\\T\\t.pdf;H\\h1.pdf", u"", u"G\\T\\t.pdf", u""},
        {"a split folder: new entries join its first run", {u"Data\\G\\g3.pdf"},
         u"en;pdf;G\\g1.pdf;a.pdf;b.pdf;G\\g2.pdf;H\\h1.pdf", false,
         u"en;pdf;G\\g1.pdf;G\\g3.pdf;a.pdf;b.pdf;G\\g2.pdf;H\\h1.pdf", u"", u"G\\g3.pdf", u""},
        {"kept documents after the folders: new ones before the folders", {},
         u"en;pdf;G\\g1.pdf;G\\g2.pdf;a.pdf;H\\h1.pdf", false, u"en;pdf;b.pdf;G\\g1.pdf;G\\g2.pdf;a.pdf;H\\h1.pdf",
         u"", u"b.pdf", u""},
        {"files that are no documents never, other types only with --all",
         {u"Data\\notes.docx", u"Data\\Notes for printer.docx", u"Data\\Thumbs.db", u"Data\\~$b.pptx",
          u"Data\\desktop.ini", u"Data\\a.pdf.bak"},
         u"en;pdf;a.pdf;b.pdf;notes.docx;G\\g1.pdf;G\\g2.pdf;H\\h1.pdf", false,
         u"en;pdf;a.pdf;b.pdf;notes.docx;G\\g1.pdf;G\\g2.pdf;H\\h1.pdf", u"", u"", u""},
        {"--all adds the other documents, and nothing else",
         {u"Data\\notes.docx", u"Data\\Notes for printer.docx", u"Data\\Thumbs.db", u"Data\\~$b.pptx"},
         u"en;pdf;a.pdf;b.pdf;notes.docx;G\\g1.pdf;G\\g2.pdf;H\\h1.pdf", true,
         u"en;pdf;a.pdf;b.pdf;Notes for printer.docx;notes.docx;G\\g1.pdf;G\\g2.pdf;H\\h1.pdf", u"",
         u"Notes for printer.docx", u""},
        {"a presentation under ppt keeps its entry; a PDF file is not added", {u"Data\\s.pptx"},
         u"en;ppt;a.pdf;s.pptx", false, u"en;ppt;a.pdf;s.pptx", u"", u"", u""},
    };
    for (const auto& row : kCases) {
        CSettingsUpdate update;
        RunUpdate(row.astrExtra, row.pszOld, u"", u"", row.bAll, update);
        EXPECT_EQ(ComposeUpdated(update), CString(row.pszExpected)) << row.pszName;
        EXPECT_EQ(JoinRenames(update), CString(row.pszRenamed)) << row.pszName;
        EXPECT_EQ(JoinTexts(update.astrAdded), CString(row.pszAdded)) << row.pszName;
        EXPECT_EQ(JoinTexts(update.astrDropped), CString(row.pszDropped)) << row.pszName;
    }
}

// Without its documents folder the update cannot tell a document gone or
// new, so it keeps every entry and adds nothing, and says which folder is
// missing; under a viewer type with a blank or line break around it, it
// goes by the type as the check reads it and writes the token as it was.
TEST(SettingsUpdate, SeesTheDocumentsFolderAsTheCheckDoes)
{
    struct {
        const char* pszName;
        std::vector<const char16_t*> astrFiles;  // the whole disc
        const char16_t* pszOld;
        const char16_t* pszLanguage;
        const char16_t* pszViewerType;
        const char16_t* pszExpected;
        const char16_t* pszRenamed;
        const char16_t* pszAdded;
        const char16_t* pszDropped;
        const char16_t* pszMissingFolder;
        bool bChanged;
    } const kCases[] = {
        {"no Data: every entry kept, one in a folder too", {u"Pagemere.exe", u"Viewer\\KorvaneReader.exe"},
         u"en;pdf;Guides\\Setup.pdf;a.pdf", u"", u"", u"en;pdf;Guides\\Setup.pdf;a.pdf", u"", u"", u"", u"Data", false},
        {"pdfcont without Viewer: Data is not looked into", {u"Pagemere.exe", u"Data\\a.pdf", u"Data\\c.pdf"},
         u"en;pdfcont;a.pdf;G\\b.pdf", u"", u"", u"en;pdfcont;a.pdf;G\\b.pdf", u"", u"", u"", u"Viewer", false},
        {"an unknown type whose folder Data is missing", {u"Pagemere.exe", u"Viewer\\x.pdf"},
         u"en;pdfx;x.pdf;G\\b.pdf", u"", u"", u"en;pdfx;x.pdf;G\\b.pdf", u"", u"", u"", u"Data", false},
        {"Data is a file", {u"Pagemere.exe", u"Data"}, u"en;pdf;a.pdf", u"", u"", u"en;pdf;a.pdf", u"", u"", u"",
         u"Data", false},
        {"the language and type given still change, the entries stay", {u"Pagemere.exe", u"Data\\a.pdf"},
         u"en;pdf;a.pdf;gone.pdf", u"ru", u"pdfcont", u"ru;pdfcont;a.pdf;gone.pdf", u"", u"", u"", u"Viewer", true},
        {"a blank after the type: renamed and added as under pdf",
         {u"Data\\Welcome.pdf", u"Data\\Catalogue 2026.pdf", u"Data\\New.pdf"},
         u"en;pdf ;Welcome.pdf;Catalogue 2025.pdf", u"", u"", u"en;pdf ;Welcome.pdf;Catalogue 2026.pdf;New.pdf",
         u"Catalogue 2025.pdf>Catalogue 2026.pdf", u"New.pdf", u"", u"", true},
        {"a line break before the type",
         {u"Data\\Welcome.pdf", u"Data\\Catalogue 2026.pdf", u"Data\\New.pdf"},
         u"en;\r\npdf;Welcome.pdf;Catalogue 2025.pdf", u"", u"",
         u"en;\r\npdf;Welcome.pdf;Catalogue 2026.pdf;New.pdf", u"Catalogue 2025.pdf>Catalogue 2026.pdf", u"New.pdf",
         u"", u"", true},
        {"a slipped pdfcont in other case goes by Viewer",
         {u"Viewer\\KorvaneReader.exe", u"Viewer\\a.pdf", u"Viewer\\b.pdf", u"Data\\c.pdf"},
         u"en;PDFcont\t;a.pdf", u"", u"", u"en;PDFcont\t;a.pdf;b.pdf", u"", u"b.pdf", u"", u"", true},
        {"the clean type given: the same folder, so renames are still found",
         {u"Data\\Welcome.pdf", u"Data\\Catalogue 2026.pdf"}, u"en;pdf ;Welcome.pdf;Catalogue 2025.pdf", u"",
         u"pdf", u"en;pdf;Welcome.pdf;Catalogue 2026.pdf", u"Catalogue 2025.pdf>Catalogue 2026.pdf", u"", u"", u"",
         true},
    };
    for (const auto& row : kCases) {
        CSettingsUpdate update;
        RunUpdateOn(row.astrFiles, row.pszOld, row.pszLanguage, row.pszViewerType, false, update);
        EXPECT_EQ(ComposeUpdated(update), CString(row.pszExpected)) << row.pszName;
        EXPECT_EQ(JoinRenames(update), CString(row.pszRenamed)) << row.pszName;
        EXPECT_EQ(JoinTexts(update.astrAdded), CString(row.pszAdded)) << row.pszName;
        EXPECT_EQ(JoinTexts(update.astrDropped), CString(row.pszDropped)) << row.pszName;
        EXPECT_EQ(update.strMissingFolder, CString(row.pszMissingFolder)) << row.pszName;
        EXPECT_EQ(update.bChanged, row.bChanged) << row.pszName;
    }
}

// Renames are matched one to one, each dropped entry to its closest new
// name, and each renamed document takes its own old place, several at one
// place in the old entries' order as far as the menu shows them in it.
// A new document goes where it sorts among its folder's documents when they
// are in Explorer's order (numbers as numbers, any script), and after them
// where the publisher's order is their own.
TEST(SettingsUpdate, AddsInExplorersOrderWhereTheFolderIsInIt)
{
    // Every document of kDisc is named, before the rows' own entries.
    const CString strKept = u"en;pdf;a.pdf;b.pdf;G\\g1.pdf;G\\g2.pdf;H\\h1.pdf;";
    const struct {
        const char* pszName;
        std::vector<const char16_t*> astrExtra;
        const char16_t* pszOld;  // the entries after strKept
        const char16_t* pszExpected;
    } kCases[] = {
        {"in order: where it sorts", {u"Data\\K\\Fence.pdf", u"Data\\K\\Lawn.pdf", u"Data\\K\\Seeds.pdf",
                                      u"Data\\K\\Hose reel.pdf"},
         u"K\\Fence.pdf;K\\Lawn.pdf;K\\Seeds.pdf", u"K\\Fence.pdf;K\\Hose reel.pdf;K\\Lawn.pdf;K\\Seeds.pdf"},
        {"numbers as numbers", {u"Data\\K\\Volume 2.pdf", u"Data\\K\\Volume 10.pdf", u"Data\\K\\Volume 9.pdf"},
         u"K\\Volume 2.pdf;K\\Volume 10.pdf", u"K\\Volume 2.pdf;K\\Volume 9.pdf;K\\Volume 10.pdf"},
        {"Cyrillic", {u"Data\\K\\Звезда.pdf", u"Data\\K\\Телескоп.pdf", u"Data\\K\\Солнечный.pdf"},
         u"K\\Звезда.pdf;K\\Телескоп.pdf", u"K\\Звезда.pdf;K\\Солнечный.pdf;K\\Телескоп.pdf"},
        {"several new ones, first and last too",
         {u"Data\\K\\b.pdf", u"Data\\K\\d.pdf", u"Data\\K\\a.pdf", u"Data\\K\\c.pdf", u"Data\\K\\e.pdf"},
         u"K\\b.pdf;K\\d.pdf", u"K\\a.pdf;K\\b.pdf;K\\c.pdf;K\\d.pdf;K\\e.pdf"},
        {"before the folder's subfolders", {u"Data\\K\\k1.pdf", u"Data\\K\\k3.pdf", u"Data\\K\\S\\s.pdf",
                                             u"Data\\K\\k2.pdf"},
         u"K\\k1.pdf;K\\k3.pdf;K\\S\\s.pdf", u"K\\k1.pdf;K\\k2.pdf;K\\k3.pdf;K\\S\\s.pdf"},
        {"the publisher's own order: after the folder's documents",
         {u"Data\\K\\Welcome.pdf", u"Data\\K\\Catalogue.pdf", u"Data\\K\\Prices.pdf", u"Data\\K\\Brochure.pdf"},
         u"K\\Welcome.pdf;K\\Catalogue.pdf;K\\Prices.pdf",
         u"K\\Welcome.pdf;K\\Catalogue.pdf;K\\Prices.pdf;K\\Brochure.pdf"},
    };
    for (const auto& row : kCases) {
        CSettingsUpdate update;
        RunUpdate(row.astrExtra, (strKept + row.pszOld).GetString(), u"", u"", false, update);
        EXPECT_EQ(ComposeUpdated(update), strKept + row.pszExpected) << row.pszName;
    }
}

TEST(SettingsUpdate, MatchesRenamesOneToOneInTheirPlaces)
{
    struct {
        const char* pszName;
        std::vector<const char16_t*> astrFiles;  // below Data
        const char16_t* pszOld;
        const char16_t* pszExpected;
        const char16_t* pszRenamed;
        const char16_t* pszAdded;
        const char16_t* pszDropped;
    } const kCases[] = {
        {"two renamed, nothing kept: their old order", {u"Zebra 2026.pdf", u"Apple 2026.pdf"},
         u"en;pdf;Zebra 2025.pdf;Apple 2025.pdf", u"en;pdf;Zebra 2026.pdf;Apple 2026.pdf",
         u"Zebra 2025.pdf>Zebra 2026.pdf|Apple 2025.pdf>Apple 2026.pdf", u"", u""},
        {"a document and a folder's at one place: as they were, documents first",
         {u"a.pdf", u"Top 2026.pdf", u"F\\Manual 2026.pdf"}, u"en;pdf;a.pdf;Top 2025.pdf;F\\Manual 2025.pdf",
         u"en;pdf;a.pdf;Top 2026.pdf;F\\Manual 2026.pdf",
         u"Top 2025.pdf>Top 2026.pdf|F\\Manual 2025.pdf>F\\Manual 2026.pdf", u"", u""},
        {"a folder's before a document at one place: the document first, as the menu shows it",
         {u"a.pdf", u"Top 2026.pdf", u"F\\Manual 2026.pdf"}, u"en;pdf;a.pdf;F\\Manual 2025.pdf;Top 2025.pdf",
         u"en;pdf;a.pdf;Top 2026.pdf;F\\Manual 2026.pdf",
         u"F\\Manual 2025.pdf>F\\Manual 2026.pdf|Top 2025.pdf>Top 2026.pdf", u"", u""},
        {"several folders at one place: each folder once",
         {u"a.pdf", u"S\\x 2026.pdf", u"T\\y 2026.pdf", u"S\\z 2026.pdf"},
         u"en;pdf;a.pdf;S\\x 2025.pdf;T\\y 2025.pdf;S\\z 2025.pdf",
         u"en;pdf;a.pdf;S\\x 2026.pdf;S\\z 2026.pdf;T\\y 2026.pdf",
         u"S\\x 2025.pdf>S\\x 2026.pdf|T\\y 2025.pdf>T\\y 2026.pdf|S\\z 2025.pdf>S\\z 2026.pdf", u"", u""},
        {"each to its closest name, not the first close one", {u"Guide 3.pdf", u"Guide 2026.pdf"},
         u"en;pdf;Guide 2025.pdf;Guide 2.pdf", u"en;pdf;Guide 2026.pdf;Guide 3.pdf",
         u"Guide 2025.pdf>Guide 2026.pdf|Guide 2.pdf>Guide 3.pdf", u"", u""},
        {"a yearly edition: every dated file renamed in two folders, one added, one deleted",
         {u"Price list 2026.pdf", u"Intro.pdf", u"Catalogue 2026.pdf", u"Guides\\Setup 2026.pdf",
          u"Guides\\Safety 2026.pdf", u"Guides\\Service 2026.pdf", u"Guides\\Warranty.pdf"},
         u"en;pdf;Price list 2025.pdf;Intro.pdf;Catalogue 2025.pdf;Guides\\Setup 2025.pdf;Guides\\Safety 2025.pdf;"
         u"Guides\\Old notes.pdf;Guides\\Service 2025.pdf",
         u"en;pdf;Price list 2026.pdf;Intro.pdf;Catalogue 2026.pdf;Guides\\Setup 2026.pdf;Guides\\Safety 2026.pdf;"
         u"Guides\\Service 2026.pdf;Guides\\Warranty.pdf",
         u"Price list 2025.pdf>Price list 2026.pdf|Catalogue 2025.pdf>Catalogue 2026.pdf|"
         u"Guides\\Setup 2025.pdf>Guides\\Setup 2026.pdf|Guides\\Safety 2025.pdf>Guides\\Safety 2026.pdf|"
         u"Guides\\Service 2025.pdf>Guides\\Service 2026.pdf",
         u"Guides\\Warranty.pdf", u"Guides\\Old notes.pdf"},
    };
    for (const auto& row : kCases) {
        std::vector<const char16_t*> astrFiles = {u"Pagemere.exe", u"Viewer\\KorvaneReader.exe"};
        std::vector<CString> astrPaths;
        for (const char16_t* pszFile : row.astrFiles)
            astrPaths.push_back(u"Data\\" + CString(pszFile));
        for (const CString& strPath : astrPaths)
            astrFiles.push_back(strPath.GetString());
        CSettingsUpdate update;
        RunUpdateOn(astrFiles, row.pszOld, u"", u"", false, update);
        EXPECT_EQ(ComposeUpdated(update), CString(row.pszExpected)) << row.pszName;
        EXPECT_EQ(JoinRenames(update), CString(row.pszRenamed)) << row.pszName;
        EXPECT_EQ(JoinTexts(update.astrAdded), CString(row.pszAdded)) << row.pszName;
        EXPECT_EQ(JoinTexts(update.astrDropped), CString(row.pszDropped)) << row.pszName;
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
