#pragma once
#include "CArray.h"
#include "CString.h"
#include "disc/Numbers.h"

#include <stdint.h>

// Small pieces of the report texts, written with the whole numbers of
// disc/Numbers.h.

// The count with the noun that fits it: "1 error", "2 errors".
CString CountThings(INT_PTR nCount, const char16_t* pszOne, const char16_t* pszMany);
// A size as "1.4 MB (1,384,305 bytes)": decimal units, to one place; below a
// kilobyte the bytes alone ("512 bytes").
CString FormatSize(uint64_t nBytes);
// The share of the capacity as "12.5 %", in tenths of a per cent.
CString FormatShare(uint64_t nBytes, uint64_t nCapacity);
// The text between double quotes, with line breaks, tabs and other control
// characters written as \r, \n, \t or \uXXXX so that they can be seen.
CString QuoteVisibly(const CString& strText);
// The same without the quotes.
CString ShowVisibly(const CString& strText);
// The entries, by number, as "entry 5", "entries 1 and 3", "entries 1-3, 5
// and 7": ascending consecutive numbers as a range.
CString DescribeEntries(const CArray<INT_PTR>& aEntries);
