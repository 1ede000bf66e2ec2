// Letter case folded as the Windows file system folds it when it matches names.
#include "TextCase.h"

char16_t FoldCase(char16_t ch)
{
    if (ch < 0x80)
        return ch >= u'A' && ch <= u'Z' ? char16_t(ch + 0x20) : ch;
    // Latin-1 capitals, without the multiplication sign.
    if (ch >= 0xC0 && ch <= 0xDE && ch != 0xD7)
        return char16_t(ch + 0x20);
    // Latin Extended-A pairs a capital with the small letter after it.
    if (ch >= 0x100 && ch <= 0x137 && ch % 2 == 0)
        return char16_t(ch + 1);
    // Greek capitals; U+03A2 is unassigned.
    if (ch >= 0x391 && ch <= 0x3A9 && ch != 0x3A2)
        return char16_t(ch + 0x20);
    // Cyrillic: Ѐ to Џ, then А to Я.
    if (ch >= 0x400 && ch <= 0x40F)
        return char16_t(ch + 0x50);
    if (ch >= 0x410 && ch <= 0x42F)
        return char16_t(ch + 0x20);
    return ch;
}

int CompareFolded(const CString& str1, const CString& str2)
{
    int nLength = str1.GetLength() < str2.GetLength() ? str1.GetLength() : str2.GetLength();
    for (int i = 0; i < nLength; ++i) {
        if (str1[i] == str2[i])
            continue;
        char16_t ch1 = FoldCase(str1[i]);
        char16_t ch2 = FoldCase(str2[i]);
        if (ch1 != ch2)
            return ch1 < ch2 ? -1 : 1;
    }
    return str1.GetLength() - str2.GetLength();
}
