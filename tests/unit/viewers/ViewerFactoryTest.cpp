// The choice of the viewer for the configured type, and opening a document
// with it: which results tell the user that the viewer is missing, and how.
#include "viewers/PdfViewers.h"
#include "viewers/PresentationViewers.h"
#include "viewers/ViewerFactory.h"
#include "ViewerTesting.h"

#include <memory>
#include <vector>

namespace {

const char* NameViewer(const CViewer* pViewer)
{
    if (pViewer == nullptr)
        return "none";
    if (dynamic_cast<const CKorvaneReader*>(pViewer) != nullptr)
        return "CKorvaneReader";
    if (dynamic_cast<const CKorvaneReaderWithContainer*>(pViewer) != nullptr)
        return "CKorvaneReaderWithContainer";
    if (dynamic_cast<const CFoxitReader*>(pViewer) != nullptr)
        return "CFoxitReader";
    if (dynamic_cast<const CPowerPoint2007Viewer*>(pViewer) != nullptr)
        return "CPowerPoint2007Viewer";
    if (dynamic_cast<const CPowerPoint2010Viewer*>(pViewer) != nullptr)
        return "CPowerPoint2010Viewer";
    return "another viewer";
}

class ViewerChoice : public RecordingTest {};

TEST_F(ViewerChoice, ByViewerTypeAndBrandedReader)
{
    const struct {
        const char16_t* pszViewerType;
        bool bReaderPresent;
        const char* pszExpected;
        bool bLooksForReader;
    } aCases[] = {
        {u"pdf", true, "CKorvaneReader", true},
        {u"pdf", false, "CFoxitReader", true},
        {u"PDF", true, "CKorvaneReader", true},
        {u"PDF", false, "CFoxitReader", true},
        {u"Pdf", true, "CKorvaneReader", true},
        {u"Pdf", false, "CFoxitReader", true},
        {u"pdfcont", true, "CKorvaneReaderWithContainer", false},
        {u"pdfcont", false, "CKorvaneReaderWithContainer", false},
        {u"PdfCont", false, "CKorvaneReaderWithContainer", false},
        {u"ppt", true, "CPowerPoint2007Viewer", false},
        {u"PPT", false, "CPowerPoint2007Viewer", false},
        {u"pptx", true, "CPowerPoint2010Viewer", false},
        {u"pPtX", false, "CPowerPoint2010Viewer", false},
        {u"pdf ", true, "none", false},
        {u" pdf", true, "none", false},
        {u"pd", true, "none", false},
        {u"pptxx", true, "none", false},
        {u"", true, "none", false},
        {u"xyz", true, "none", false},
    };
    for (const auto& c : aCases) {
        for (const CModuleSetting& module : kModuleSettings) {
            ResetRecordingSystem();
            System().strModulePath = module.pszModulePath;
            CString strReader = Expand(u"<dir>\\Viewer\\KorvaneReader.exe", module.pszDir);
            if (c.bReaderPresent)
                System().astrExistingPaths.push_back(strReader);

            std::unique_ptr<CViewer> viewer(CreateViewer(c.pszViewerType));
            EXPECT_STREQ(NameViewer(viewer.get()), c.pszExpected)
                << Describe(c.pszViewerType) << (c.bReaderPresent ? " with" : " without") << " the branded reader in "
                << Describe(module.pszDir);
            EXPECT_EQ(System().astrFileTests, c.bLooksForReader ? std::vector<CString>{strReader}
                                                                : std::vector<CString>{})
                << Describe(c.pszViewerType) << " in " << Describe(module.pszDir);
            EXPECT_TRUE(System().aStarts.empty()) << Describe(c.pszViewerType);
        }
    }
}

TEST_F(ViewerChoice, BrandedReaderIsLookedForAtEveryCall)
{
    System().strModulePath = u"E:\\Menu\\Pagemere.exe";
    const char* const apszExpected[] = {"CFoxitReader", "CKorvaneReader", "CFoxitReader"};
    for (const char* pszExpected : apszExpected) {
        std::unique_ptr<CViewer> viewer(CreateViewer(u"pdf"));
        EXPECT_STREQ(NameViewer(viewer.get()), pszExpected);
        // The reader is put into its folder, then taken away again.
        if (System().astrExistingPaths.empty())
            System().astrExistingPaths.push_back(u"E:\\Menu\\Viewer\\KorvaneReader.exe");
        else
            System().astrExistingPaths.clear();
    }
    EXPECT_EQ(System().astrFileTests.size(), 3u);
}

const char16_t kEnglishCaption[] = u"Attention!";
const char16_t kEnglishText[] =
    u"Cannot find viewer.\nPlease check file and folder structure.\nSee RO Rorurad website for details.";
const char16_t kRussianCaption[] = u"Внимание!";
const char16_t kRussianText[] =
    u"Программа просмотра не найдена.\nПроверьте правильность структуры файлов и папок.\n"
    u"Подробную информацию см. на сайте RO Rorurad.";

class ViewingDocuments : public RecordingTest {};

TEST_F(ViewingDocuments, MissingViewerMessage)
{
    enum EMessage { kNone, kEnglish, kRussian };
    const struct {
        const char16_t* pszViewerType;
        const char16_t* pszLanguage;
        DWORD dwResult;
        EMessage message;
    } aCases[] = {
        {u"ppt", u"en", 0, kNone},
        {u"ppt", u"en", ERROR_ACCESS_DENIED, kNone},
        {u"ppt", u"en", 1155, kNone},
        {u"ppt", u"en", ERROR_FILE_NOT_FOUND, kEnglish},
        {u"ppt", u"en", ERROR_PATH_NOT_FOUND, kEnglish},
        {u"ppt", u"ru", 0, kNone},
        {u"ppt", u"ru", 1155, kNone},
        {u"ppt", u"ru", ERROR_FILE_NOT_FOUND, kRussian},
        {u"ppt", u"ru", ERROR_PATH_NOT_FOUND, kRussian},
        {u"ppt", u"", ERROR_PATH_NOT_FOUND, kEnglish},
        {u"ppt", u"RU", ERROR_FILE_NOT_FOUND, kEnglish},
        {u"xyz", u"en", 0, kEnglish},
        {u"", u"ru", 0, kRussian},
        {u"pdf ", u"", 0, kEnglish},
    };
    char owner;
    CWnd* const pOwner = reinterpret_cast<CWnd*>(&owner);
    for (const auto& c : aCases) {
        ResetRecordingSystem();
        System().strModulePath = u"E:\\Menu\\Pagemere.exe";
        System().strViewerType = c.pszViewerType;
        System().strLanguage = c.pszLanguage;
        System().adwStartResults = {c.dwResult};
        std::string strRow = "type " + Describe(c.pszViewerType) + ", language " + Describe(c.pszLanguage) +
                             ", result " + std::to_string(c.dwResult);

        ViewDocument(pOwner, u"Talks/Q 1.ppt");

        bool bViewer = CString(c.pszViewerType) == u"ppt";
        const std::vector<CRecordedStart> expectedStarts = {
            {u"\"E:\\Menu\\Data\\PPTVIEW.EXE\"", u"/S \"E:\\Menu\\Data\\Talks/Q 1.ppt\"", u"E:\\Menu\\Data", false}};
        EXPECT_EQ(System().aStarts, bViewer ? expectedStarts : std::vector<CRecordedStart>{}) << strRow;
        if (c.message == kNone) {
            EXPECT_TRUE(System().aMessageBoxes.empty()) << strRow;
            continue;
        }
        ASSERT_EQ(System().aMessageBoxes.size(), 1u) << strRow;
        const CRecordedMessageBox& box = System().aMessageBoxes[0];
        EXPECT_EQ(box.pOwner, pOwner) << strRow;
        EXPECT_EQ(box.strCaption, CString(c.message == kRussian ? kRussianCaption : kEnglishCaption)) << strRow;
        EXPECT_EQ(box.strText, CString(c.message == kRussian ? kRussianText : kEnglishText)) << strRow;
    }
}

TEST_F(ViewingDocuments, SettingsAreReadAtEveryOpening)
{
    System().strModulePath = u"E:\\Menu\\Pagemere.exe";
    System().strViewerType = u"xyz";
    System().strLanguage = u"ru";
    ViewDocument(nullptr, u"Deck.ppt");
    System().strViewerType = u"ppt";
    ViewDocument(nullptr, u"Deck.ppt");
    System().strViewerType = u"bad";
    System().strLanguage = u"en";
    ViewDocument(nullptr, u"Deck.ppt");

    EXPECT_EQ(System().aStarts.size(), 1u);
    ASSERT_EQ(System().aMessageBoxes.size(), 2u);
    EXPECT_EQ(System().aMessageBoxes[0].strCaption, CString(kRussianCaption));
    EXPECT_EQ(System().aMessageBoxes[1].strCaption, CString(kEnglishCaption));
}

}  // namespace
