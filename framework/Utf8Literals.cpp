#include "Utf8.h"

#include "Memory.h"

#include <utility>

CString::CString(const char* pszUtf8) : CString()
{
    int nBytes = 0;
    while (pszUtf8[nBytes] != 0)
        ++nBytes;
    if (!ConvertUtf8ToUtf16(pszUtf8, nBytes, *this))
        AfxFailOutOfMemory();
}

CString& operator+=(CString& str, const char* pszUtf8)
{
    return str += CString(pszUtf8);
}

CString operator+(CString&& str, const char* pszUtf8)
{
    str += pszUtf8;
    return std::move(str);
}

CString operator+(const CString& str, const char* pszUtf8)
{
    return str + CString(pszUtf8);
}

CString operator+(const char* pszUtf8, const CString& str)
{
    return CString(pszUtf8) + str;
}
