// The settings file's bytes to language, viewer type and documents.
#include "settings/SettingsParser.h"
#include "TestText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What the outputs hold before parsing: a member that gets no token must
// keep it.
const char16_t kBefore[] = u"(before)";

struct SettingsCase {
    const char* pszName;
    std::string strBytes;
    const char16_t* pszLanguage;
    const char16_t* pszViewerType;
    std::vector<const char16_t*> documents;
};

const SettingsCase kSettingsCases[] = {
    {"empty", "", kBefore, kBefore, {}},
    {"separators only", ";;;", kBefore, kBefore, {}},
    {"one token sets only the language", "Ru", u"ru", kBefore, {}},
    {"two tokens set no documents", "RU;PDF", u"ru", u"pdf", {}},
    {"runs of separators count as one", ";ru;;pdf;;a.pdf;", u"ru", u"pdf", {u"a.pdf"}},
    {"a space belongs to its token", "ru; pdf", u"ru", u" pdf", {}},
    {"line breaks belong to the next token", "ru;\r\npdf;\r\na.pdf;\r\nb.pdf", u"ru", u"\r\npdf",
     {u"\r\na.pdf", u"\r\nb.pdf"}},
    {"a final line break stays in the last entry", "ru;pdf;a.pdf;b.pdf\r\n", u"ru", u"pdf",
     {u"a.pdf", u"b.pdf\r\n"}},
    {"a byte-order mark starts the language", "\xEF\xBB\xBFru;pdf", u"\uFEFFru", u"pdf", {}},
    {"a zero byte ends the text", std::string("ru;pdf;a.pdf\0b.pdf;c.pdf", 24), u"ru", u"pdf", {u"a.pdf"}},
    {"a zero byte inside the viewer type", std::string("ru;p\0df;a.pdf", 13), u"ru", u"p", {}},
    {"capitals outside A to Z stay", "\xC3\x89N;\xD0\xA0\xD0\xA3", u"\u00C9n", u"\u0420\u0423", {}},
    {"entries are kept exactly",
     "ru;pdf;Manuals/Install Guide.PDF; Notes .pdf ;Guides\\Setup.pdf;\xD0\x94ok.pdf", u"ru", u"pdf",
     {u"Manuals/Install Guide.PDF", u" Notes .pdf ", u"Guides\\Setup.pdf", u"\u0414ok.pdf"}},
    {"the order of the entries is kept", "ru;pdf;Manual.pdf;Guides\\Setup.pdf;Guides\\Service.pdf", u"ru",
     u"pdf", {u"Manual.pdf", u"Guides\\Setup.pdf", u"Guides\\Service.pdf"}},
    {"invalid UTF-8 becomes U+FFFD", "r\xFFu;pdf;a\xC3.pdf", u"r\uFFFDu", u"pdf", {u"a\uFFFD.pdf"}},
};

TEST(ParseSettings, SplitsTheTextIntoLanguageViewerTypeAndDocuments)
{
    for (const SettingsCase& c : kSettingsCases) {
        CString strLanguage(kBefore);
        CString strViewerType(kBefore);
        CStringArray astrDocuments;
        ASSERT_TRUE(ParseSettings(reinterpret_cast<const BYTE*>(c.strBytes.data()), c.strBytes.size(), strLanguage,
                                  strViewerType, astrDocuments))
            << c.pszName;
        EXPECT_EQ(strLanguage, CString(c.pszLanguage)) << c.pszName;
        EXPECT_EQ(strViewerType, CString(c.pszViewerType)) << c.pszName;
        std::vector<CString> expected(c.documents.begin(), c.documents.end());
        EXPECT_EQ(ToVector(astrDocuments), expected) << c.pszName;
    }
}

}  // namespace
