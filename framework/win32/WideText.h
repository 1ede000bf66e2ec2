#pragma once
#include "../CString.h"

#include <windows.h>

// The string's text as the wide-character text that the Windows API takes.
inline LPCWSTR WideText(const CString& str)
{
    return reinterpret_cast<LPCWSTR>(str.GetString());
}
