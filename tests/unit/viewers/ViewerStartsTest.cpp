// The texts of every start the viewers make, exact to the character, from a
// program in a folder and at the root of a drive, for every kind of language
// token; and what the Foxit-based reader is told about the language.
#include "viewers/PdfViewers.h"
#include "viewers/PresentationViewers.h"
#include "ViewerTesting.h"

#include <vector>

namespace {

DWORD RunInstaller(CString)
{
    return InstallPowerPointViewer2010();
}

const char16_t kFoxitLanguageKey[] = u"Software\\Foxit Software\\KVPDF Viewer\\LANGUAGE";

struct StartCase {
    const char* pszOperation;
    DWORD (*pfnOpen)(CString);
    const char16_t* pszDocument;
    // <dir> and <lang> stand for the module directory and the language token.
    const char16_t* pszFile;
    // The program that the start runs; empty when the document goes to its association.
    const char16_t* pszProgram;
    const char16_t* pszParameters;
    const char16_t* pszDirectory;
    bool bWait;
    bool bWritesFoxitLanguage;
};

class ViewerStarts : public RecordingTest {};

TEST_F(ViewerStarts, TextsOfEveryStart)
{
    const DWORD kResult = ERROR_ACCESS_DENIED;  // any code: Open hands it back unchanged
    const StartCase aCases[] = {
        // The branded reader takes both PDF kinds, whatever the case of the suffix.
        {"CKorvaneReader", OpenWith<CKorvaneReader>, u"Manuals\\Install.pdf",
         u"\"<dir>\\Viewer\\KorvaneReader.exe\"", u"<dir>\\Viewer\\KorvaneReader.exe",
         u"-lng:<lang> \"<dir>\\Data\\Manuals\\Install.pdf\"", u"<dir>\\Data", false, false},
        {"CKorvaneReader", OpenWith<CKorvaneReader>, u"Spare parts.PDF",
         u"\"<dir>\\Viewer\\KorvaneReader.exe\"", u"<dir>\\Viewer\\KorvaneReader.exe",
         u"-lng:<lang> \"<dir>\\Data\\Spare parts.PDF\"", u"<dir>\\Data", false, false},
        {"CKorvaneReader", OpenWith<CKorvaneReader>, u"Book.kvpdf",
         u"\"<dir>\\Viewer\\KorvaneReader.exe\"", u"<dir>\\Viewer\\KorvaneReader.exe",
         u"-lng:<lang> \"<dir>\\Data\\Book.kvpdf\"", u"<dir>\\Data", false, false},
        {"CKorvaneReader", OpenWith<CKorvaneReader>, u"Sub/Book.KvPdf",
         u"\"<dir>\\Viewer\\KorvaneReader.exe\"", u"<dir>\\Viewer\\KorvaneReader.exe",
         u"-lng:<lang> \"<dir>\\Data\\Sub/Book.KvPdf\"", u"<dir>\\Data", false, false},
        // Anything else opens through its association, from the program's folder.
        {"CKorvaneReader", OpenWith<CKorvaneReader>, u"Notes\\read me.txt",
         u"<dir>\\Data\\Notes\\read me.txt", u"", u"", u"<dir>", false, false},
        {"CKorvaneReader", OpenWith<CKorvaneReader>, u"Slides",
         u"<dir>\\Data\\Slides", u"", u"", u"<dir>", false, false},
        {"CKorvaneReader", OpenWith<CKorvaneReader>, u"a.pdf.txt",
         u"<dir>\\Data\\a.pdf.txt", u"", u"", u"<dir>", false, false},
        // Below the Viewer folder every document goes to the branded reader.
        {"CKorvaneReaderWithContainer", OpenWith<CKorvaneReaderWithContainer>, u"Book.kvpdf",
         u"\"<dir>\\Viewer\\KorvaneReader.exe\"", u"<dir>\\Viewer\\KorvaneReader.exe",
         u"-lng:<lang> \"<dir>\\Viewer\\Book.kvpdf\"", u"<dir>\\Viewer", false, false},
        {"CKorvaneReaderWithContainer", OpenWith<CKorvaneReaderWithContainer>, u"Notes\\read me.txt",
         u"\"<dir>\\Viewer\\KorvaneReader.exe\"", u"<dir>\\Viewer\\KorvaneReader.exe",
         u"-lng:<lang> \"<dir>\\Viewer\\Notes\\read me.txt\"", u"<dir>\\Viewer", false, false},
        {"CKorvaneReaderWithContainer", OpenWith<CKorvaneReaderWithContainer>, u"Slides",
         u"\"<dir>\\Viewer\\KorvaneReader.exe\"", u"<dir>\\Viewer\\KorvaneReader.exe",
         u"-lng:<lang> \"<dir>\\Viewer\\Slides\"", u"<dir>\\Viewer", false, false},
        // The Foxit-based reader gets branded documents only, started in their own folder.
        {"CFoxitReader", OpenWith<CFoxitReader>, u"Book.kvpdf",
         u"\"<dir>\\Viewer\\FoxitReader.exe\"", u"<dir>\\Viewer\\FoxitReader.exe",
         u"\"<dir>\\Data\\Book.kvpdf\"", u"<dir>\\Data", false, true},
        {"CFoxitReader", OpenWith<CFoxitReader>, u"Sub/Book.KVPDF",
         u"\"<dir>\\Viewer\\FoxitReader.exe\"", u"<dir>\\Viewer\\FoxitReader.exe",
         u"\"<dir>\\Data\\Sub/Book.KVPDF\"", u"<dir>\\Data\\Sub", false, true},
        {"CFoxitReader", OpenWith<CFoxitReader>, u"Old\\Sub\\My Book.KvPdf",
         u"\"<dir>\\Viewer\\FoxitReader.exe\"", u"<dir>\\Viewer\\FoxitReader.exe",
         u"\"<dir>\\Data\\Old\\Sub\\My Book.KvPdf\"", u"<dir>\\Data\\Old\\Sub", false, true},
        {"CFoxitReader", OpenWith<CFoxitReader>, u"Manuals\\Install.pdf",
         u"<dir>\\Data\\Manuals\\Install.pdf", u"", u"", u"<dir>", false, false},
        {"CFoxitReader", OpenWith<CFoxitReader>, u"Slides",
         u"<dir>\\Data\\Slides", u"", u"", u"<dir>", false, false},
        // Presentations: the viewer program in the Data folder.
        {"CPowerPoint2007Viewer", OpenWith<CPowerPoint2007Viewer>, u"Talks\\Q 1.ppt",
         u"\"<dir>\\Data\\PPTVIEW.EXE\"", u"<dir>\\Data\\PPTVIEW.EXE",
         u"/S \"<dir>\\Data\\Talks\\Q 1.ppt\"", u"<dir>\\Data", false, false},
        {"CPowerPoint2010Viewer", OpenWith<CPowerPoint2010Viewer>, u"Talks\\Q 1.pptx",
         u"\"<dir>\\Data\\PPTVIEW.EXE\"", u"<dir>\\Data\\PPTVIEW.EXE",
         u"/S /F \"<dir>\\Data\\Talks\\Q 1.pptx\"", u"<dir>\\Data", false, false},
        {"InstallPowerPointViewer2010", RunInstaller, u"",
         u"\"<dir>\\Data\\PowerPointViewer.exe\"", u"<dir>\\Data\\PowerPointViewer.exe",
         u"/quiet /passive", u"<dir>\\Data", true, false},
    };
    const char16_t* const apszLanguages[] = {u"ru", u"en", u""};
    for (const StartCase& c : aCases) {
        for (const CModuleSetting& module : kModuleSettings) {
            for (const char16_t* pszLanguage : apszLanguages) {
                ResetRecordingSystem();
                System().strModulePath = module.pszModulePath;
                System().strLanguage = pszLanguage;
                SetPowerPointViewer2010Installed(System());
                System().adwStartResults = {kResult};
                std::string strRow = std::string(c.pszOperation) + " with " +
                                     DescribeText(c.pszDocument, StringLength(c.pszDocument)) + " from " +
                                     Describe(module.pszDir) + ", language " + Describe(pszLanguage);

                EXPECT_EQ(c.pfnOpen(c.pszDocument), kResult) << strRow;
                const CRecordedStart expected = {Expand(c.pszFile, module.pszDir, pszLanguage),
                                                 Expand(c.pszParameters, module.pszDir, pszLanguage),
                                                 Expand(c.pszDirectory, module.pszDir, pszLanguage), c.bWait,
                                                 Expand(c.pszProgram, module.pszDir)};
                EXPECT_EQ(System().aStarts, std::vector<CRecordedStart>{expected}) << strRow;
                ASSERT_EQ(System().aStarts.size(), 1u) << strRow;
                EXPECT_EQ(System().aStarts[0].strProgram, expected.strProgram) << strRow;

                // The reader reads its language when it starts, so it is written before.
                std::vector<CRegistryValue> expectedWrites;
                std::vector<std::string> expectedOrder;
                if (c.bWritesFoxitLanguage) {
                    expectedWrites.push_back({kFoxitLanguageKey, u"langid", CString(pszLanguage) == u"ru"
                                                                                ? u"40827d"
                                                                                : u"40801d"});
                    expectedOrder.push_back("WriteUserString");
                }
                expectedOrder.push_back(c.bWait ? "LaunchFileAndWait" : "LaunchFile");
                std::vector<std::string> order;
                for (const std::string& strCall : System().astrCalls) {
                    if (strCall == "WriteUserString" || strCall.compare(0, 10, "LaunchFile") == 0)
                        order.push_back(strCall);
                }
                EXPECT_EQ(System().aUserWrites, expectedWrites) << strRow;
                EXPECT_EQ(order, expectedOrder) << strRow;
            }
        }
    }
}

TEST_F(ViewerStarts, SuffixClasses)
{
    const struct {
        const char16_t* pszDocument;
        bool bBranded;
        bool bPdf;
    } aCases[] = {
        {u"a.pdf", false, true},       {u"a.PDF", false, true},       {u"Sub\\a.pDf", false, true},
        {u".pdf", false, true},        {u"pdf", false, false},        {u"a.pdf ", false, false},
        {u"a.pdf.txt", false, false},  {u"a_pdf", false, false},      {u"a.kvpdf", true, false},
        {u"a.KvPdf", true, false},     {u".KVPDF", true, false},      {u"kvpdf", false, false},
        {u"a.vpdf", false, false},     {u"a.kvpdf\\", false, false},  {u"", false, false},
    };
    for (const auto& c : aCases) {
        EXPECT_EQ(IsBrandedPdf(c.pszDocument), c.bBranded) << Describe(c.pszDocument);
        EXPECT_EQ(IsPdf(c.pszDocument), c.bPdf) << Describe(c.pszDocument);
    }
}

TEST_F(ViewerStarts, FoxitLanguageValue)
{
    const struct {
        const char16_t* pszLanguage;
        const char16_t* pszValue;
    } aCases[] = {
        {u"ru", u"40827d"}, {u"RU", u"40801d"}, {u"Ru", u"40801d"}, {u"en", u"40801d"},
        {u"", u"40801d"},   {u"ru ", u"40801d"}, {u"rus", u"40801d"},
    };
    for (const auto& c : aCases) {
        ResetRecordingSystem();
        SetFoxitLanguage(c.pszLanguage);
        const std::vector<CRegistryValue> expected = {{kFoxitLanguageKey, u"langid", c.pszValue}};
        EXPECT_EQ(System().aUserWrites, expected) << "language " << Describe(c.pszLanguage);
    }
}

TEST_F(ViewerStarts, PowerPoint2007ViewerTestsNothingBeforeTheStart)
{
    System().strModulePath = u"E:\\Menu\\Pagemere.exe";
    CPowerPoint2007Viewer viewer;
    EXPECT_EQ(viewer.Open(u"Deck.ppt"), 0u);
    EXPECT_EQ(System().astrCalls, std::vector<std::string>{"LaunchFile"});
}

}  // namespace
