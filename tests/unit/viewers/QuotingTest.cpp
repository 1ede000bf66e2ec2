// Quoting of the arguments the viewers hand on. A document path without a
// double-quote character and not ending in a backslash is put between quotes
// and nothing more; any other path, and a language token with a blank or a
// quote, must still reach the program as one argument equal to the original.
// ParameterSplitter.h splits parameters the way the system's command-line
// splitter does for everything after the program name.
#include "ParameterSplitter.h"
#include "viewers/CommandLine.h"
#include "viewers/PdfViewers.h"
#include "viewers/PresentationViewers.h"
#include "ViewerTesting.h"

#include <string>
#include <vector>

namespace {

std::u16string ToU16(const CString& str)
{
    return std::u16string(str.GetString(), str.GetLength());
}

// The arguments the program receives, with a failure where system versions
// would disagree about them.
std::vector<std::u16string> SplitParameters(const CString& strParameters)
{
    bool bAmbiguous = false;
    std::vector<std::u16string> args = ::SplitParameters(ToU16(strParameters), bAmbiguous);
    if (bAmbiguous)
        ADD_FAILURE() << "two quotes in a row inside quotes in " << Describe(strParameters);
    return args;
}

std::string DescribeArguments(const std::vector<std::u16string>& args)
{
    std::string s = "{";
    for (const std::u16string& arg : args)
        s += (s.size() > 1 ? ", " : "") + DescribeText(arg.c_str(), int(arg.size()));
    return s + "}";
}

// The splitter agrees with the system on the examples the system's own
// documentation gives (everything after the program name).
TEST(Quoting, ReferenceSplitter)
{
    const struct {
        const char16_t* pszParameters;
        std::vector<std::u16string> args;
    } aCases[] = {
        {u"\"a b c\" d e", {u"a b c", u"d", u"e"}},
        {u"\"ab\\\"c\" \"\\\\\" d", {u"ab\"c", u"\\", u"d"}},
        {u"a\\\\\\b d\"e f\"g h", {u"a\\\\\\b", u"de fg", u"h"}},
        {u"a\\\\\\\"b c d", {u"a\\\"b", u"c", u"d"}},
        {u"a\\\\\\\\\"b c\" d e", {u"a\\\\b c", u"d", u"e"}},
        {u"\"\" x\t\t\"\"", {u"", u"x", u""}},
        {u"  ", {}},
    };
    for (const auto& c : aCases)
        EXPECT_EQ(SplitParameters(c.pszParameters), c.args) << Describe(c.pszParameters);
}

TEST(Quoting, ExactQuotedForms)
{
    const struct {
        const char16_t* pszArgument;
        const char16_t* pszQuoted;
    } aCases[] = {
        {u"", u"\"\""},
        {u"E:\\Menu\\Data\\Spare parts.pdf", u"\"E:\\Menu\\Data\\Spare parts.pdf\""},
        {u"\\\\server\\share\\a b", u"\"\\\\server\\share\\a b\""},
        {u"a\\\\b", u"\"a\\\\b\""},
        {u"Say \"hi\".pdf", u"\"Say \\\"hi\\\".pdf\""},
        {u"a\\\"b", u"\"a\\\\\\\"b\""},
        {u"a\\\\\"b", u"\"a\\\\\\\\\\\"b\""},
        {u"Folder\\", u"\"Folder\\\\\""},
        {u"Folder\\\\\\", u"\"Folder\\\\\\\\\\\\\""},
        {u"\"", u"\"\\\"\""},
        {u"tab\there", u"\"tab\there\""},
    };
    for (const auto& c : aCases)
        EXPECT_EQ(QuoteArgument(c.pszArgument), CString(c.pszQuoted)) << "for " << Describe(c.pszArgument);
}

TEST(Quoting, QuotesSwitchesOnlyWhenNeeded)
{
    const struct {
        const char16_t* pszArgument;
        const char16_t* pszQuoted;
    } aCases[] = {
        {u"-lng:ru", u"-lng:ru"},
        {u"-lng:", u"-lng:"},
        {u"-lng:ru\\", u"-lng:ru\\"},
        {u"-lng:r u", u"\"-lng:r u\""},
        {u"-lng:r\tu", u"\"-lng:r\tu\""},
        {u"-lng:r\"u", u"\"-lng:r\\\"u\""},
        {u"-lng:ru\\\"", u"\"-lng:ru\\\\\\\"\""},
    };
    for (const auto& c : aCases)
        EXPECT_EQ(QuoteArgumentIfNeeded(c.pszArgument), CString(c.pszQuoted)) << "for " << Describe(c.pszArgument);
}

// Documents whose paths need more than a pair of quotes, and a plain one.
const char16_t* const kAwkwardDocuments[] = {
    u"Spare parts",
    u"Say \"hi\"",
    u"a\\\"b",
    u"a\\\\\"b",
    u"\"",
    u"Folder\\",
    u"Folder\\\\\\",
    u"tab\there",
    u"x\\ y",
};

class QuotedStarts : public RecordingTest {};

TEST_F(QuotedStarts, EveryDocumentPathArrivesAsOneArgument)
{
    const struct {
        const char* pszViewer;
        DWORD (*pfnOpen)(CString);
        const char16_t* pszSuffix;  // what the viewer needs to hand the document to its program
        const char16_t* pszFolder;
        std::vector<const char16_t*> switches;
    } aViewers[] = {
        {"CKorvaneReader", OpenWith<CKorvaneReader>, u".pdf", u"Data", {u"-lng:ru"}},
        {"CKorvaneReaderWithContainer", OpenWith<CKorvaneReaderWithContainer>, u"", u"Viewer", {u"-lng:ru"}},
        {"CFoxitReader", OpenWith<CFoxitReader>, u".kvpdf", u"Data", {}},
        {"CPowerPoint2007Viewer", OpenWith<CPowerPoint2007Viewer>, u"", u"Data", {u"/S"}},
        {"CPowerPoint2010Viewer", OpenWith<CPowerPoint2010Viewer>, u"", u"Data", {u"/S", u"/F"}},
    };
    for (const auto& v : aViewers) {
        for (const char16_t* pszDocument : kAwkwardDocuments) {
            ResetRecordingSystem();
            System().strModulePath = u"E:\\Menu\\Pagemere.exe";
            System().strLanguage = u"ru";
            SetPowerPointViewer2010Installed(System());
            CString strDocument = pszDocument + CString(v.pszSuffix);

            v.pfnOpen(strDocument);
            ASSERT_EQ(System().aStarts.size(), 1u) << v.pszViewer;
            std::vector<std::u16string> expected(v.switches.begin(), v.switches.end());
            expected.push_back(ToU16(u"E:\\Menu\\" + CString(v.pszFolder) + u"\\" + strDocument));
            std::vector<std::u16string> args = SplitParameters(System().aStarts[0].strParameters);
            EXPECT_EQ(args, expected) << v.pszViewer << " with " << Describe(strDocument) << ": "
                                      << Describe(System().aStarts[0].strParameters) << " splits into "
                                      << DescribeArguments(args);
        }
    }
}

TEST_F(QuotedStarts, LanguageTokenStaysOneArgument)
{
    const struct {
        const char16_t* pszLanguage;
        const char16_t* pszParameters;  // exact, when given
    } aCases[] = {
        {u"ru", u"-lng:ru \"E:\\Menu\\Data\\a b.pdf\""},
        {u"", u"-lng: \"E:\\Menu\\Data\\a b.pdf\""},
        {u"r u", u"\"-lng:r u\" \"E:\\Menu\\Data\\a b.pdf\""},
        {u"r\"u", nullptr},
        {u"ru\\", nullptr},
        {u"ru\\\"", nullptr},
        {u"\t", nullptr},
        {u"\"", nullptr},
    };
    for (const auto& c : aCases) {
        const struct {
            DWORD (*pfnOpen)(CString);
            const char16_t* pszDocument;
        } aReaders[] = {
            {OpenWith<CKorvaneReader>, u"E:\\Menu\\Data\\a b.pdf"},
            {OpenWith<CKorvaneReaderWithContainer>, u"E:\\Menu\\Viewer\\a b.pdf"},
        };
        for (const auto& reader : aReaders) {
            ResetRecordingSystem();
            System().strModulePath = u"E:\\Menu\\Pagemere.exe";
            System().strLanguage = c.pszLanguage;
            reader.pfnOpen(u"a b.pdf");
            ASSERT_EQ(System().aStarts.size(), 1u);
            const CString& strParameters = System().aStarts[0].strParameters;
            std::vector<std::u16string> expected = {ToU16(u"-lng:" + CString(c.pszLanguage)), reader.pszDocument};
            std::vector<std::u16string> args = SplitParameters(strParameters);
            EXPECT_EQ(args, expected) << "language " << Describe(c.pszLanguage) << ": " << Describe(strParameters)
                                      << " splits into " << DescribeArguments(args);
        }
        if (c.pszParameters != nullptr) {
            EXPECT_EQ(GetKorvaneReaderLaunch(u"E:\\Menu", c.pszLanguage, u"a b.pdf").strParameters,
                      CString(c.pszParameters))
                << "language " << Describe(c.pszLanguage);
        }
    }
}

}  // namespace
