// Texts from the disc as the HTML pages hold them in their elements: markup
// characters as references, control characters written out, everything else
// (quotes and blanks too) as it is; in a path, a line break opportunity after
// each backslash; a path in a link percent-encoded.
#include "report/HtmlText.h"
#include "TestText.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

struct CHtmlTextCase {
    const char16_t* pszText;
    const char16_t* pszExpected;
};

// Appends each case's text to the start of an element, as the page does.
void ExpectAppended(void (*pfnAppend)(CString&, const CString&), std::initializer_list<CHtmlTextCase> cases)
{
    for (const CHtmlTextCase& test : cases) {
        CString strHtml(u"<p>");
        pfnAppend(strHtml, test.pszText);
        EXPECT_EQ(strHtml, CString(u"<p>") + test.pszExpected) << DescribeText(test.pszText, StringLength(test.pszText));
    }
}

TEST(HtmlText, EscapesMarkupAndControlCharacters)
{
    ExpectAppended(AppendHtmlText, {
        {u"", u""},
        {u"Price list.pdf", u"Price list.pdf"},
        {u"<script>alert(1)</script>", u"&lt;script&gt;alert(1)&lt;/script&gt;"},
        {u"<img src=x onerror=\"f()\">", u"&lt;img src=x onerror=\"f()\"&gt;"},
        {u"&amp;", u"&amp;amp;"},
        {u"Tom's \"best\"", u"Tom's \"best\""},
        {u"a\r\n\tb", u"a\\r\\n\\tb"},
        {u"\x01\x7F\xFEFF", u"\\u0001\\u007F\\uFEFF"},
        {u"Руководства\\Установка.pdf", u"Руководства\\Установка.pdf"},
        // Escaping starts after a run of plain text and goes on after it.
        {u"ab<cd&ef", u"ab&lt;cd&amp;ef"},
    });
}

TEST(HtmlText, BreaksPathsOnlyAfterABackslash)
{
    ExpectAppended(AppendHtmlPath, {
        {u"", u""},
        {u"Price  list.pdf", u"Price  list.pdf"},
        {u"\"<disc>\\Viewer\\KorvaneReader.exe\"", u"\"&lt;disc&gt;\\<wbr>Viewer\\<wbr>KorvaneReader.exe\""},
        {u"-lng:ru \"<disc>\\Data\\ Price\\\\a&b.pdf\"",
         u"-lng:ru \"&lt;disc&gt;\\<wbr>Data\\<wbr> Price\\<wbr>\\<wbr>a&amp;b.pdf\""},
        {u"Samples\\", u"Samples\\<wbr>"},
    });
}

// A path of the disc as a link's href: what a URL would take as its own
// syntax (a fragment, a query, an escape, a blank) and every byte of a
// letter beyond ASCII percent-encoded, "\" and "/" alike written "/".
TEST(HtmlText, EncodesPathsForLinks)
{
    ExpectAppended(AppendHtmlHref, {
        {u"", u""},
        {u"Data\\Welcome.pdf", u"Data/Welcome.pdf"},
        {u"Data\\Price  list.pdf", u"Data/Price%20%20list.pdf"},
        {u"Data\\ Leading.pdf", u"Data/%20Leading.pdf"},
        {u"Data\\Show #1?.pptx", u"Data/Show%20%231%3F.pptx"},
        {u"Data\\100% & more.pdf", u"Data/100%25%20%26%20more.pdf"},
        {u"Data\\Руководства\\Установка.pdf",
         u"Data/%D0%A0%D1%83%D0%BA%D0%BE%D0%B2%D0%BE%D0%B4%D1%81%D1%82%D0%B2%D0%B0/"
         u"%D0%A3%D1%81%D1%82%D0%B0%D0%BD%D0%BE%D0%B2%D0%BA%D0%B0.pdf"},
        {u"Data/Guides\\Setup.pdf", u"Data/Guides/Setup.pdf"},
        {u"Viewer\\A-b_c.d~e.kvpdf", u"Viewer/A-b_c.d~e.kvpdf"},
        // What would end the attribute or start markup or a reference.
        {u"\"<a>'&amp;;+=,@$!()*[]:.pdf", u"%22%3Ca%3E%27%26amp%3B%3B%2B%3D%2C%40%24%21%28%29%2A%5B%5D%3A.pdf"},
        // A letter beyond the first plane, and a surrogate without its partner as U+FFFD.
        {u"\xD83D\xDCC4.pdf", u"%F0%9F%93%84.pdf"},
        {u"\xD83D.pdf", u"%EF%BF%BD.pdf"},
    });
}

}  // namespace
