// UTF-8 decoding, the same on every system. It gives what Windows Vista and
// later give (MultiByteToWideChar with CP_UTF8 and no flags), also on Windows
// XP, whose conversion drops invalid bytes instead. An ill-formed sequence
// becomes one U+FFFD for its lead byte and the continuation bytes taken with
// it, and decoding goes on with the byte that broke the sequence. Like
// Windows, the decoder takes any continuation byte (80 to BF) after a lead
// byte before it checks the range: E0 80 (overlong), ED A0 (a surrogate) and
// F4 90 (beyond U+10FFFF) are each one U+FFFD together, not two.
#include "Utf8.h"

namespace {

const char16_t kReplacement = 0xFFFD;

// Range of the first continuation byte that the lead byte allows, and the
// number of continuation bytes it needs; 0 for a byte that starts nothing.
int DescribeLead(unsigned char b, unsigned char& lo, unsigned char& hi)
{
    lo = 0x80;
    hi = 0xBF;
    if (b >= 0xC2 && b <= 0xDF)
        return 1;
    if (b == 0xE0)
        lo = 0xA0;
    else if (b == 0xED)
        hi = 0x9F;
    if (b >= 0xE0 && b <= 0xEF)
        return 2;
    if (b == 0xF0)
        lo = 0x90;
    else if (b == 0xF4)
        hi = 0x8F;
    if (b >= 0xF0 && b <= 0xF4)
        return 3;
    return 0;
}

}  // namespace

bool ConvertUtf8ToUtf16(const char* pBytes, int nBytes, CString& str)
{
    CString strResult;
    char16_t* pOut = nBytes > 0 ? strResult.GetBuffer(nBytes) : nullptr;
    if (nBytes > 0 && pOut == nullptr)
        return false;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(pBytes);
    int nOut = 0;
    int i = 0;
    while (i < nBytes) {
        unsigned char b = p[i++];
        if (b < 0x80) {
            pOut[nOut++] = b;
            continue;
        }
        unsigned char lo, hi;
        int nNeeded = DescribeLead(b, lo, hi);
        if (nNeeded == 0) {
            pOut[nOut++] = kReplacement;
            continue;
        }
        unsigned long cp = b & (0x3F >> nNeeded);
        int nTaken = 0;
        bool bInRange = true;
        while (bInRange && nTaken < nNeeded && i < nBytes && p[i] >= 0x80 && p[i] <= 0xBF) {
            bInRange = p[i] >= lo && p[i] <= hi;
            cp = (cp << 6) | (p[i++] & 0x3F);
            ++nTaken;
            lo = 0x80;
            hi = 0xBF;
        }
        if (!bInRange || nTaken < nNeeded) {
            pOut[nOut++] = kReplacement;
        } else if (cp >= 0x10000) {
            cp -= 0x10000;
            pOut[nOut++] = char16_t(0xD800 + (cp >> 10));
            pOut[nOut++] = char16_t(0xDC00 + (cp & 0x3FF));
        } else {
            pOut[nOut++] = char16_t(cp);
        }
    }
    if (nBytes > 0)
        strResult.ReleaseBuffer(nOut);
    str.Swap(strResult);
    return true;
}
