// Windows-1251 text: told from UTF-8, and converted to UTF-16.
#include "Windows1251.h"

#include "Utf8.h"

namespace {

// The characters of the bytes 0x80 to 0xFF; 0 for 0x98, which is undefined.
const char16_t kHighHalf[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

bool IsCyrillicLetter(char16_t ch)
{
    return ch >= 0x0400 && ch <= 0x045F;
}

// Whether more bytes belong to no well-formed UTF-8 sequence than form
// sequences of several bytes.
bool IsMostlyInvalidUtf8(const BYTE* pBytes, size_t nBytes)
{
    size_t nSequences = 0, nInvalid = 0;
    for (size_t i = 0; i < nBytes; ++i) {
        long long iInvalid = FindInvalidUtf8(pBytes + i, nBytes - i);
        size_t iEnd = iInvalid < 0 ? nBytes : i + size_t(iInvalid);
        // In a well-formed run every byte from 0xC0 up starts a sequence.
        for (; i < iEnd; ++i)
            nSequences += pBytes[i] >= 0xC0;
        nInvalid += iInvalid >= 0;
    }
    return nInvalid > nSequences;
}

}  // namespace

size_t GetUtf8MarkLength(const BYTE* pBytes, size_t nBytes)
{
    return nBytes >= 3 && pBytes[0] == 0xEF && pBytes[1] == 0xBB && pBytes[2] == 0xBF ? 3 : 0;
}

bool IsLikelyWindows1251(const BYTE* pBytes, size_t nBytes)
{
    size_t nMark = GetUtf8MarkLength(pBytes, nBytes);
    pBytes += nMark;
    nBytes -= nMark;
    if (!IsMostlyInvalidUtf8(pBytes, nBytes))
        return false;
    size_t nHigh = 0, nLetters = 0;
    for (size_t i = 0; i < nBytes; ++i) {
        if (pBytes[i] < 0x80)
            continue;
        char16_t ch = kHighHalf[pBytes[i] - 0x80];
        if (ch == 0)
            return false;
        ++nHigh;
        nLetters += IsCyrillicLetter(ch);
    }
    return nLetters * 2 > nHigh;
}

CString DecodeWindows1251(const BYTE* pBytes, size_t nBytes)
{
    CString str;
    for (size_t i = 0; i < nBytes; ++i) {
        char16_t ch = pBytes[i] < 0x80 ? char16_t(pBytes[i]) : kHighHalf[pBytes[i] - 0x80];
        str += ch != 0 ? ch : char16_t(0xFFFD);
    }
    return str;
}
