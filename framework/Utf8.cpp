// UTF-8 encoding and validation, the same on every system.
#include "Utf8.h"

#include "Surrogates.h"

void AppendUtf8(CArray<char>& bytes, const char16_t* pch, int nLength)
{
    for (int i = 0; i < nLength; ++i) {
        unsigned long cp = pch[i];
        if (IsHighSurrogate(pch[i]) || IsLowSurrogate(pch[i])) {
            if (IsHighSurrogate(pch[i]) && i + 1 < nLength && IsLowSurrogate(pch[i + 1]))
                cp = 0x10000 + ((cp - 0xD800) << 10) + (pch[++i] - 0xDC00);
            else
                cp = 0xFFFD;
        }
        if (cp < 0x80) {
            bytes.Add(char(cp));
        } else if (cp < 0x800) {
            bytes.Add(char(0xC0 | (cp >> 6)));
            bytes.Add(char(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            bytes.Add(char(0xE0 | (cp >> 12)));
            bytes.Add(char(0x80 | ((cp >> 6) & 0x3F)));
            bytes.Add(char(0x80 | (cp & 0x3F)));
        } else {
            bytes.Add(char(0xF0 | (cp >> 18)));
            bytes.Add(char(0x80 | ((cp >> 12) & 0x3F)));
            bytes.Add(char(0x80 | ((cp >> 6) & 0x3F)));
            bytes.Add(char(0x80 | (cp & 0x3F)));
        }
    }
}

long long FindInvalidUtf8(const unsigned char* pBytes, size_t nBytes)
{
    size_t i = 0;
    while (i < nBytes) {
        unsigned char b = pBytes[i];
        size_t nFollow;
        unsigned long cpMin;
        if (b < 0x80) {
            ++i;
            continue;
        } else if (b >= 0xC2 && b <= 0xDF) {
            nFollow = 1;
            cpMin = 0x80;
        } else if (b >= 0xE0 && b <= 0xEF) {
            nFollow = 2;
            cpMin = 0x800;
        } else if (b >= 0xF0 && b <= 0xF4) {
            nFollow = 3;
            cpMin = 0x10000;
        } else {
            return (long long)i;
        }
        if (nBytes - i <= nFollow)
            return (long long)i;
        unsigned long cp = b & (0x3F >> nFollow);
        for (size_t j = 1; j <= nFollow; ++j) {
            if ((pBytes[i + j] & 0xC0) != 0x80)
                return (long long)i;
            cp = (cp << 6) | (pBytes[i + j] & 0x3F);
        }
        // Overlong forms, surrogates and values beyond U+10FFFF are invalid.
        if (cp < cpMin || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
            return (long long)i;
        i += nFollow + 1;
    }
    return -1;
}
