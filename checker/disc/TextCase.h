#pragma once
#include "CString.h"

// Letter case as the Windows file system ignores it when it matches names:
// the Latin, Greek and Cyrillic capitals fold to their small letters. Every
// build of the checker folds the same way, so that a disc checked on Linux
// gives the answers that Windows will give.

// The small letter of a capital, or the unit itself.
char16_t FoldCase(char16_t ch);
// Compares two texts unit by unit after folding; <0, 0 or >0.
int CompareFolded(const CString& str1, const CString& str2);
