#pragma once
#include "CString.h"

#include <stddef.h>

// Windows-1251, the code page in which a Russian Windows saves text that is
// not saved as UTF-8 (Notepad's "ANSI").

// True for bytes that are not UTF-8 but read as Windows-1251 text, after
// UTF-8's byte-order mark where they start with one (a slip of its own):
// fewer of them form well-formed UTF-8 characters of several bytes than
// belong to none (UTF-8 with a broken character is UTF-8 still), every byte
// above 127 is defined there, and most of them are Cyrillic letters.
bool IsLikelyWindows1251(const BYTE* pBytes, size_t nBytes);
// The length of UTF-8's byte-order mark where the bytes start with it, else 0.
size_t GetUtf8MarkLength(const BYTE* pBytes, size_t nBytes);
// The bytes read as Windows-1251 text; an undefined byte as U+FFFD.
CString DecodeWindows1251(const BYTE* pBytes, size_t nBytes);
