// How far apart two names are, and renamed documents matched one to one.
#include "NameDistance.h"

#include "TextCase.h"

#include <algorithm>

bool IsWithinTwoEdits(const CString& str1, const CString& str2)
{
    return CountEditsUpToTwo(str1, str2) <= 2;
}

int CountEditsUpToTwo(const CString& str1, const CString& str2)
{
    const int kMaxEdits = 2;
    // Only the band of the distance table within kMaxEdits of its diagonal;
    // anything outside it costs more.
    const int kOutside = kMaxEdits + 1;
    int n1 = str1.GetLength(), n2 = str2.GetLength();
    if (n1 - n2 > kMaxEdits || n2 - n1 > kMaxEdits)
        return kOutside;
    int aRow[2 * kMaxEdits + 1], aNext[2 * kMaxEdits + 1];
    for (int d = -kMaxEdits; d <= kMaxEdits; ++d)
        aRow[d + kMaxEdits] = d >= 0 ? d : kOutside;
    for (int i = 1; i <= n1; ++i) {
        int nBest = kOutside;
        for (int d = -kMaxEdits; d <= kMaxEdits; ++d) {
            int j = i + d;  // the column of this band cell
            int nCost = kOutside;
            if (j == 0) {
                nCost = i;
            } else if (j > 0 && j <= n2) {
                // aRow holds row i - 1: its cell for column j is at band d + 1.
                int nReplace = aRow[d + kMaxEdits] + (FoldCase(str1[i - 1]) != FoldCase(str2[j - 1]));
                int nRemove = d + 1 <= kMaxEdits ? aRow[d + 1 + kMaxEdits] + 1 : kOutside;
                int nInsert = d - 1 >= -kMaxEdits ? aNext[d - 1 + kMaxEdits] + 1 : kOutside;
                nCost = std::min(nReplace, std::min(nRemove, nInsert));
            }
            aNext[d + kMaxEdits] = std::min(nCost, kOutside);
            nBest = std::min(nBest, aNext[d + kMaxEdits]);
        }
        if (nBest > kMaxEdits)
            return kOutside;
        std::copy(aNext, aNext + 2 * kMaxEdits + 1, aRow);
    }
    return aRow[n2 - n1 + kMaxEdits];
}
