// UTF-8 to UTF-16 with every kind of ill-formed input, and back. The rows
// are what MultiByteToWideChar (CP_UTF8, no flags) gives on Windows Vista and
// later; the framework's own decoder, which both builds use, must give the
// same, natively and in the Windows test program.
//
// Wine 8's MultiByteToWideChar drops the rest of the input after a lead byte
// whose sequence would run past the end even when the bytes after it are no
// continuation bytes (E2 62 gives U+FFFD alone). No row puts such a lead
// byte that near the end, so that the rows hold for it too.
#include "TestText.h"
#include "Utf8.h"

#include <gtest/gtest.h>

#include <string.h>
#include <string>

namespace {

struct Utf8Case {
    const char* pszName;
    const char* pszBytes;
    const char16_t* pszExpected;
};

const Utf8Case kUtf8Cases[] = {
    {"empty", "", u""},
    {"ASCII", "ru;pdf", u"ru;pdf"},
    {"two-byte sequence", "\xC3\xA9", u"\u00E9"},
    {"three-byte sequence", "\xE2\x82\xAC", u"\u20AC"},
    {"four-byte sequence as a surrogate pair", "\xF0\x9F\x98\x80", u"\xD83D\xDE00"},
    {"highest code point", "\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"},
    {"byte-order mark", "\xEF\xBB\xBF" "a", u"\uFEFF" "a"},
    {"lone continuation bytes", "a\x80\xBF" "b", u"a\uFFFD\uFFFD" "b"},
    {"overlong two-byte C0", "\xC0\x80", u"\uFFFD\uFFFD"},
    {"overlong two-byte C1", "\xC1\xBF", u"\uFFFD\uFFFD"},
    {"overlong three-byte E0 80", "\xE0\x80\x80", u"\uFFFD\uFFFD"},
    {"overlong three-byte E0 9F", "\xE0\x9F\xBF", u"\uFFFD\uFFFD"},
    {"overlong four-byte F0 80", "\xF0\x80\x80\x80", u"\uFFFD\uFFFD\uFFFD"},
    {"overlong four-byte F0 8F", "\xF0\x8F\xBF\xBF", u"\uFFFD\uFFFD\uFFFD"},
    {"first surrogate ED A0 80", "\xED\xA0\x80", u"\uFFFD\uFFFD"},
    {"last surrogate ED BF BF", "\xED\xBF\xBF", u"\uFFFD\uFFFD"},
    {"beyond U+10FFFF F4 90", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD"},
    {"lead byte F5", "\xF5\x80\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"bytes F8 FE FF", "\xF8\xFE\xFF", u"\uFFFD\uFFFD\uFFFD"},
    {"two-byte cut at the end", "a\xC3", u"a\uFFFD"},
    {"three-byte cut at the end", "a\xE2\x82", u"a\uFFFD"},
    {"four-byte cut at the end", "a\xF0\x9F\x98", u"a\uFFFD"},
    {"two-byte cut in the middle", "\xC3" "bc", u"\uFFFD" "bc"},
    {"three-byte cut in the middle", "\xE2\x82" "bc", u"\uFFFD" "bc"},
    {"four-byte cut in the middle", "\xF0\x9F\x98" "bc", u"\uFFFD" "bc"},
    {"four-byte lead alone in the middle", "\xF0" "bcd", u"\uFFFD" "bcd"},
    {"cut by a new lead byte", "\xC2\xE2\x82\xAC", u"\uFFFD\u20AC"},
    {"cut by a two-byte sequence", "\xE2\xC3\xA9", u"\uFFFD\u00E9"},
    {"sequence then a stray continuation", "\xE0\xA0\x80\x80", u"\u0800\uFFFD"},
    {"Cyrillic", "\xD0\xA0\xD0\xA3", u"\u0420\u0423"},
};

TEST(ConvertUtf8ToUtf16, TurnsEveryIllFormedSequenceIntoReplacementCharacters)
{
    for (const Utf8Case& c : kUtf8Cases) {
        CString str(u"untouched");
        ASSERT_TRUE(ConvertUtf8ToUtf16(c.pszBytes, int(strlen(c.pszBytes)), str)) << c.pszName;
        EXPECT_EQ(str, CString(c.pszExpected)) << c.pszName;
    }
}

// The validation agrees with the decoder: input is well-formed exactly when
// it decodes without a replacement, and then it encodes back to its bytes.
TEST(FindInvalidUtf8, AgreesWithTheDecoderAndTheEncoder)
{
    for (const Utf8Case& c : kUtf8Cases) {
        CString str;
        ASSERT_TRUE(ConvertUtf8ToUtf16(c.pszBytes, int(strlen(c.pszBytes)), str)) << c.pszName;
        long long iInvalid = FindInvalidUtf8(reinterpret_cast<const unsigned char*>(c.pszBytes), strlen(c.pszBytes));
        EXPECT_EQ(iInvalid < 0, str.Find(0xFFFD) < 0) << c.pszName;
        if (iInvalid >= 0)
            continue;
        CArray<char> bytes;
        AppendUtf8(bytes, str.GetString(), str.GetLength());
        EXPECT_EQ(std::string(bytes.GetData() != nullptr ? bytes.GetData() : "", size_t(bytes.GetSize())),
                  std::string(c.pszBytes))
            << c.pszName;
    }
}

TEST(FindInvalidUtf8, NamesTheFirstByteOfTheFirstIllFormedSequence)
{
    const unsigned char kBytes[] = {'a', 0xC3, 0xA9, 0xE2, 0x82, 'b', 0x80};
    EXPECT_EQ(FindInvalidUtf8(kBytes, 3), -1);
    EXPECT_EQ(FindInvalidUtf8(kBytes, sizeof(kBytes)), 3);
}

// A surrogate without its partner, wherever it stands, becomes U+FFFD.
TEST(AppendUtf8, EncodesAnUnpairedSurrogateAsAReplacementCharacter)
{
    struct {
        const char* pszName;
        const char16_t* pszText;
        const char* pszBytes;
    } const kCases[] = {
        {"pair", u"\xD83D\xDE00", "\xF0\x9F\x98\x80"},
        {"high alone at the end", u"a\xD83D", "a\xEF\xBF\xBD"},
        {"high before a letter", u"\xD83D" "b", "\xEF\xBF\xBD" "b"},
        {"low alone", u"\xDE00" "b", "\xEF\xBF\xBD" "b"},
        {"two highs", u"\xD83D\xD83D\xDE00", "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
    };
    for (const auto& c : kCases) {
        CArray<char> bytes;
        AppendUtf8(bytes, c.pszText, StringLength(c.pszText));
        EXPECT_EQ(std::string(bytes.GetData(), size_t(bytes.GetSize())), std::string(c.pszBytes)) << c.pszName;
    }
}

}  // namespace

TEST(Utf8Literals, JoinAsTheirUtf16Twins)
{
    CString strName(u"\u041D\u043E\u0432\u0438\u043D\u043A\u0438");
    CString strLong(u"x");
    for (int i = 0; i < 8; ++i)
        strLong += strLong;
    CString strAppended(u"a");
    strAppended += "b\xD0\x9D";
    const struct {
        const char* pszName;
        CString strActual;
        CString strExpected;
    } kCases[] = {
        {"literal, then text", "Folder " + strName, u"Folder " + strName},
        {"text, then literal", strName + " (Cyrillic \xD0\x9D)", strName + u" (Cyrillic \u041D)"},
        {"a chain that grows its first sum", strName + "\\" + strLong + "", strName + u"\\" + strLong},
        {"appended", strAppended, CString(u"ab\u041D")},
        {"alone", CString("\xD0\x9D"), CString(u"\u041D")},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(c.strActual, c.strExpected) << c.pszName;
}
