// Texts from the disc as the HTML page holds them in its elements: markup
// characters as references, control characters written out, everything else
// (quotes and blanks too) as it is; in a path, a line break opportunity after
// each backslash.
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

}  // namespace
