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
