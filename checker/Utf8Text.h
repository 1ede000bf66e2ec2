#pragma once
#include "CArray.h"
#include "CString.h"

// Appends the text to the bytes as UTF-8. A surrogate without its partner
// becomes U+FFFD, as Windows converts it.
void AppendUtf8(CArray<char>& bytes, const char16_t* pch, int nLength);

// The offset of the first byte that does not belong to a well-formed UTF-8
// sequence, or -1 when all nBytes are well-formed.
long long FindInvalidUtf8(const unsigned char* pBytes, size_t nBytes);
