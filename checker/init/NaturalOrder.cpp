// Names compared as Explorer orders them: numbers as numbers.
#include "NaturalOrder.h"

#include "disc/TextCase.h"

namespace {

bool IsDigit(char16_t ch)
{
    return ch >= u'0' && ch <= u'9';
}

// Compares the digit runs at i1 and i2 by value and moves both past them.
// Leading zeros are skipped; a longer remaining run is the larger number.
int CompareNumbers(const CString& str1, int& i1, const CString& str2, int& i2)
{
    while (i1 < str1.GetLength() - 1 && str1[i1] == u'0' && IsDigit(str1[i1 + 1]))
        ++i1;
    while (i2 < str2.GetLength() - 1 && str2[i2] == u'0' && IsDigit(str2[i2 + 1]))
        ++i2;
    int iEnd1 = i1;
    int iEnd2 = i2;
    while (iEnd1 < str1.GetLength() && IsDigit(str1[iEnd1]))
        ++iEnd1;
    while (iEnd2 < str2.GetLength() && IsDigit(str2[iEnd2]))
        ++iEnd2;
    int nResult = (iEnd1 - i1) - (iEnd2 - i2);
    for (int j = 0; nResult == 0 && j < iEnd1 - i1; ++j)
        nResult = int(str1[i1 + j]) - int(str2[i2 + j]);
    i1 = iEnd1;
    i2 = iEnd2;
    return nResult;
}

}  // namespace

int CompareNatural(const CString& str1, const CString& str2)
{
    int i1 = 0;
    int i2 = 0;
    while (i1 < str1.GetLength() && i2 < str2.GetLength()) {
        int nResult;
        if (IsDigit(str1[i1]) && IsDigit(str2[i2])) {
            nResult = CompareNumbers(str1, i1, str2, i2);
        } else {
            nResult = int(FoldCase(str1[i1])) - int(FoldCase(str2[i2]));
            ++i1;
            ++i2;
        }
        if (nResult != 0)
            return nResult;
    }
    int nResult = (str1.GetLength() - i1) - (str2.GetLength() - i2);
    if (nResult != 0)
        return nResult;
    // Equal but for leading zeros or case: the longer name, then plain units.
    nResult = str1.GetLength() - str2.GetLength();
    return nResult != 0 ? nResult : str1.Compare(str2.GetString());
}
