#pragma once
#include "CString.h"

// Converts nBytes of UTF-8 into str, turning every invalid sequence into
// U+FFFD exactly as Windows does when it converts without the flag that
// rejects invalid input. Returns false, with str unchanged, when the memory
// for the result cannot be had.
bool ConvertUtf8ToUtf16(const char* pBytes, int nBytes, CString& str);
