// A volume label as a master keeps it and as Windows shows it.
#include "VolumeLabel.h"

#include "Surrogates.h"

namespace {

const int kMaxIsoLabelBytes = 32;

}  // namespace

CString GetShownVolumeLabel(const CString& strLabel)
{
    int nBytes = 0;
    int nKept = 0;
    while (nKept < strLabel.GetLength()) {
        char16_t ch = strLabel[nKept];
        bool bPair = IsHighSurrogate(ch) && nKept + 1 < strLabel.GetLength() && IsLowSurrogate(strLabel[nKept + 1]);
        int nCharBytes = bPair ? 4 : ch < 0x80 ? 1 : ch < 0x800 ? 2 : 3;
        if (nBytes + nCharBytes > kMaxIsoLabelBytes)
            break;
        nBytes += nCharBytes;
        nKept += bPair ? 2 : 1;
    }
    if (nKept < strLabel.GetLength()) {
        while (nKept > 0 && strLabel[nKept - 1] == u' ')
            --nKept;
    }
    if (nKept > kMaxJolietLabelUnits)
        nKept = IsHighSurrogate(strLabel[kMaxJolietLabelUnits - 1]) ? kMaxJolietLabelUnits - 1 : kMaxJolietLabelUnits;
    return strLabel.Left(nKept);
}
