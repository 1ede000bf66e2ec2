// Whole numbers as the checker writes them.
#include "Numbers.h"

CString FormatNumber(long long nValue)
{
    char16_t sz[24];
    int i = 23;
    sz[i] = 0;
    unsigned long long nMagnitude = nValue < 0 ? 0 - (unsigned long long)nValue : (unsigned long long)nValue;
    do {
        sz[--i] = char16_t(u'0' + nMagnitude % 10);
        nMagnitude /= 10;
    } while (nMagnitude != 0);
    if (nValue < 0)
        sz[--i] = u'-';
    return CString(sz + i);
}
