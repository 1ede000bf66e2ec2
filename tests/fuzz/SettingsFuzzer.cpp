// Settings bytes to text and tokens. For any bytes: the parser succeeds; the
// text is well-formed UTF-16 that decodes to itself again, and without
// replacement characters encodes back to exactly the bytes; the outputs are
// the text's non-empty ";"-separated tokens in order, the first two with A to
// Z lower-cased, and an output that no token fills keeps its old value.
#include "Require.h"
#include "settings/SettingsParser.h"
#include "Utf8.h"

#include <stddef.h>
#include <stdint.h>
#include <string>
#include <vector>

namespace {

const char16_t kBefore[] = u"(before)";

std::u16string ToU16(const CString& str)
{
    return std::u16string(str.GetString(), str.GetLength());
}

bool IsWellFormedUtf16(const std::u16string& s)
{
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] >= 0xD800 && s[i] <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF)
            ++i;
        else if (s[i] >= 0xD800 && s[i] <= 0xDFFF)
            return false;
    }
    return true;
}

// UTF-8 of well-formed UTF-16.
std::string EncodeUtf8(const std::u16string& s)
{
    std::string bytes;
    for (size_t i = 0; i < s.size(); ++i) {
        char32_t cp = s[i];
        if (cp >= 0xD800 && cp <= 0xDBFF)
            cp = 0x10000 + ((cp - 0xD800) << 10) + (s[++i] - 0xDC00);
        if (cp < 0x80) {
            bytes += char(cp);
        } else if (cp < 0x800) {
            bytes += char(0xC0 | (cp >> 6));
            bytes += char(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            bytes += char(0xE0 | (cp >> 12));
            bytes += char(0x80 | ((cp >> 6) & 0x3F));
            bytes += char(0x80 | (cp & 0x3F));
        } else {
            bytes += char(0xF0 | (cp >> 18));
            bytes += char(0x80 | ((cp >> 12) & 0x3F));
            bytes += char(0x80 | ((cp >> 6) & 0x3F));
            bytes += char(0x80 | (cp & 0x3F));
        }
    }
    return bytes;
}

std::u16string Decode(const std::string& bytes)
{
    CString str;
    Require(ConvertUtf8ToUtf16(bytes.data(), int(bytes.size()), str), "decoding succeeds");
    return ToU16(str);
}

std::vector<std::u16string> SplitTokens(const std::u16string& s)
{
    std::vector<std::u16string> tokens;
    size_t iStart = 0;
    for (size_t i = 0; i <= s.size(); ++i) {
        if (i == s.size() || s[i] == u';') {
            if (i > iStart)
                tokens.push_back(s.substr(iStart, i - iStart));
            iStart = i + 1;
        }
    }
    return tokens;
}

std::u16string LowerAscii(std::u16string s)
{
    for (char16_t& ch : s) {
        if (ch >= u'A' && ch <= u'Z')
            ch = char16_t(ch - u'A' + u'a');
    }
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    CString strLanguage(kBefore);
    CString strViewerType(kBefore);
    CStringArray astrDocuments;
    astrDocuments.Add(kBefore);
    Require(ParseSettings(pData, nSize, strLanguage, strViewerType, astrDocuments), "the parser succeeds");

    size_t nText = 0;
    while (nText < nSize && pData[nText] != 0)
        ++nText;
    const std::string bytes(reinterpret_cast<const char*>(pData), nText);
    const std::u16string text = Decode(bytes);
    Require(text.size() <= bytes.size(), "no more units than bytes");
    Require(IsWellFormedUtf16(text), "the text is well-formed UTF-16");
    Require(Decode(EncodeUtf8(text)) == text, "the text decodes to itself again");
    if (text.find(char16_t(0xFFFD)) == std::u16string::npos)
        Require(EncodeUtf8(text) == bytes, "a text without replacements encodes back to the bytes");

    const std::vector<std::u16string> tokens = SplitTokens(text);
    Require(ToU16(strLanguage) == (tokens.size() >= 1 ? LowerAscii(tokens[0]) : kBefore), "the language");
    Require(ToU16(strViewerType) == (tokens.size() >= 2 ? LowerAscii(tokens[1]) : kBefore), "the viewer type");
    std::vector<std::u16string> documents;
    for (INT_PTR i = 0; i < astrDocuments.GetSize(); ++i)
        documents.push_back(ToU16(astrDocuments[i]));
    std::vector<std::u16string> expected{kBefore};
    if (tokens.size() >= 3)
        expected.assign(tokens.begin() + 2, tokens.end());
    Require(documents == expected, "the documents");
    return 0;
}
