// Blanks around the settings' tokens and autorun.inf's lines.
#include "Blanks.h"

bool IsBlank(char16_t ch)
{
    return ch == u' ' || ch == u'\t';
}

CString TrimBlanks(const char16_t* pBegin, const char16_t* pEnd)
{
    while (pBegin < pEnd && IsBlank(*pBegin))
        ++pBegin;
    while (pEnd > pBegin && IsBlank(pEnd[-1]))
        --pEnd;
    return CString(pBegin, int(pEnd - pBegin));
}

bool HasLineBreak(const CString& str)
{
    return str.Find(u'\r') >= 0 || str.Find(u'\n') >= 0;
}

CString CleanToken(const CString& strToken)
{
    const char16_t* pBegin = strToken.GetString();
    const char16_t* pEnd = pBegin + strToken.GetLength();
    auto isSpace = [](char16_t ch) { return IsBlank(ch) || ch == u'\r' || ch == u'\n'; };
    while (pBegin < pEnd && isSpace(*pBegin))
        ++pBegin;
    while (pEnd > pBegin && isSpace(pEnd[-1]))
        --pEnd;
    CString strClean(pBegin, int(pEnd - pBegin));
    strClean.Replace(u'/', u'\\');
    return strClean;
}
