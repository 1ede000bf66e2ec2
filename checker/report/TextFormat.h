#pragma once
#include "CString.h"

// Small pieces of the report texts.

CString FormatNumber(long long nValue);
// The text between double quotes, with line breaks, tabs and other control
// characters written as \r, \n, \t or \uXXXX so that they can be seen.
CString QuoteVisibly(const CString& strText);
// The same without the quotes.
CString ShowVisibly(const CString& strText);
