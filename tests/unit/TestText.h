#pragma once
// What the tests need to compare and print the framework's text types.
#include "CString.h"
#include "CStringArray.h"

#include <ostream>
#include <string>
#include <vector>

// The text as ASCII, with every unit outside the printable range written as
// \uXXXX, so that a failure shows line breaks, U+FFFD and the like exactly.
inline std::string DescribeText(const char16_t* pch, int nLength)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string s = "\"";
    for (int i = 0; i < nLength; ++i) {
        char16_t ch = pch[i];
        if (ch >= 0x20 && ch < 0x7F) {
            s += char(ch);
        } else {
            s += "\\u";
            for (int nShift = 12; nShift >= 0; nShift -= 4)
                s += kHex[(ch >> nShift) & 0xF];
        }
    }
    return s + "\"";
}

// GoogleTest prints CString values through this.
inline void PrintTo(const CString& str, std::ostream* os)
{
    *os << DescribeText(str.GetString(), str.GetLength());
}

inline std::vector<CString> ToVector(const CStringArray& astr)
{
    std::vector<CString> v;
    for (INT_PTR i = 0; i < astr.GetSize(); ++i)
        v.push_back(astr[i]);
    return v;
}
