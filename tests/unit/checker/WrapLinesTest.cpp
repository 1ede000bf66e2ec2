// Lines broken at blanks to a console's width: where they break, the
// indentation a broken line goes on at, words never cut, and the column
// carried from one write to the next.
#include "report/WrapLines.h"

#include "TestText.h"

#include <gtest/gtest.h>

namespace {

struct WrapCase {
    const char16_t* pszText;
    int nWidth;
    int nColumn;  // where the text starts
    const char16_t* pszWrapped;
    int nEndColumn;
};

const WrapCase kCases[] = {
    {u"Smart App Control", 20, 0, u"Smart App Control", 17},
    {u"Smart App Control", 11, 0, u"Smart App\nControl", 7},
    // the line's own indentation goes on; the line end stays where it was
    {u"  Smart App Control\nnext", 12, 0, u"  Smart App\n  Control\nnext", 4},
    // a word longer than the line stands alone, uncut
    {u"a Authenticode b", 5, 0, u"a\nAuthenticode\nb", 1},
    // the blanks at the break give way, all of them
    {u"Price  list", 6, 0, u"Price\nlist", 4},
    // a line that text written before opened has no indentation of its own
    {u"abc def", 8, 5, u"abc\ndef", 3},
    // a surrogate pair is one character
    {u"\U0001F4D6\U0001F4D6\U0001F4D6 ab", 6, 0, u"\U0001F4D6\U0001F4D6\U0001F4D6 ab", 6},
    // an indentation of half the width or more is not repeated
    {u"      ab cd", 10, 0, u"      ab\ncd", 2},
    // blanks at a line's end are kept as written
    {u"ab   \n", 3, 0, u"ab   \n", 0},
};

TEST(WrapLines, BreaksAtBlanksToTheWidth)
{
    for (const WrapCase& test : kCases) {
        int nColumn = test.nColumn;
        CString strText(test.pszText);
        EXPECT_EQ(WrapLines(strText, test.nWidth, nColumn), CString(test.pszWrapped)) << testing::PrintToString(strText);
        EXPECT_EQ(nColumn, test.nEndColumn) << testing::PrintToString(strText);
    }
}

}  // namespace
