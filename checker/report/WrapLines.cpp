// Lines broken at blanks to a console's width.
#include "WrapLines.h"

#include "Surrogates.h"

namespace {

// The characters of the units from pch to pchEnd, a surrogate pair as one.
int CountCharacters(const char16_t* pch, const char16_t* pchEnd)
{
    int nCount = 0;
    for (; pch < pchEnd; ++pch)
        nCount += IsLowSurrogate(*pch) ? 0 : 1;
    return nCount;
}

}  // namespace

CString WrapLines(const CString& strText, int nWidth, int& nColumn)
{
    CString strWrapped;
    const char16_t* pch = strText.GetString();
    const char16_t* pchEnd = pch + strText.GetLength();
    // The indentation of the line being written: its leading blanks when it
    // started in this text; a line that text written before opened has none.
    CString strIndent;
    bool bAtLineStart = nColumn == 0;
    while (pch < pchEnd) {
        if (*pch == u'\n') {
            strWrapped += u'\n';
            ++pch;
            nColumn = 0;
            strIndent.Truncate(0);
            bAtLineStart = true;
            continue;
        }
        const char16_t* pchBlanks = pch;
        while (pch < pchEnd && *pch == u' ')
            ++pch;
        if (bAtLineStart) {
            // An indentation of half the width or more would leave no room.
            strIndent = CString(pchBlanks, int(pch - pchBlanks));
            if (strIndent.GetLength() >= nWidth / 2)
                strIndent.Truncate(0);
            strWrapped += CString(pchBlanks, int(pch - pchBlanks));
            nColumn += int(pch - pchBlanks);
            bAtLineStart = false;
            continue;
        }
        const char16_t* pchWord = pch;
        while (pch < pchEnd && *pch != u' ' && *pch != u'\n')
            ++pch;
        int nBlanks = int(pchWord - pchBlanks);
        int nWord = CountCharacters(pchWord, pch);
        // Blanks at a line's end are written as they stand.
        bool bBreak = nWord > 0 && nColumn > strIndent.GetLength() && nColumn + nBlanks + nWord > nWidth;
        if (bBreak) {
            strWrapped += u'\n';
            strWrapped += strIndent;
            nColumn = strIndent.GetLength();
        } else {
            strWrapped += CString(pchBlanks, nBlanks);
            nColumn += nBlanks;
        }
        strWrapped += CString(pchWord, int(pch - pchWord));
        nColumn += nWord;
    }
    return strWrapped;
}
