#pragma once
#include "CArray.h"
#include "CString.h"

// UTF-8, the encoding of the settings file, of the checker's output and of
// POSIX paths. A surrogate without its partner is encoded as U+FFFD, as
// Windows converts it, and every ill-formed byte sequence decodes to U+FFFD.

// Converts nBytes of UTF-8 into str, turning every invalid sequence into
// U+FFFD exactly as Windows Vista and later do when they convert without the
// flag that rejects invalid input. The program's own decoder on every system,
// so that Windows XP gives the same text. Returns false, with str unchanged,
// when the memory for the result cannot be had.
bool ConvertUtf8ToUtf16(const char* pBytes, int nBytes, CString& str);

// Appends the text to the bytes as UTF-8.
void AppendUtf8(CArray<char>& bytes, const char16_t* pch, int nLength);

// The offset of the first byte that does not belong to a well-formed UTF-8
// sequence, or -1 when all nBytes are well-formed.
long long FindInvalidUtf8(const unsigned char* pBytes, size_t nBytes);

// Texts that the program's own source writes as UTF-8 literals, half the
// size of UTF-16 ones in the program, joined to a CString as they are
// decoded. Like the CString operators they end the process when memory runs
// out (AfxFailOutOfMemory).
CString& operator+=(CString& str, const char* pszUtf8);
CString operator+(CString&& str, const char* pszUtf8);
CString operator+(const CString& str, const char* pszUtf8);
CString operator+(const char* pszUtf8, const CString& str);
