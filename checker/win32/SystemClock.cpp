// The time of the check on Windows.
#include "report/CheckTime.h"

#include <windows.h>

bool GetEnvironmentText(const char16_t* pszName, CString& strValue)
{
    // GetEnvironmentVariableW returns the length without the terminating
    // zero; 0 when the variable is not set (ERROR_ENVVAR_NOT_FOUND) or
    // empty, and the size it needs when the buffer is too small. A value
    // this buffer cannot hold is no time of a check: taken as not set, as
    // an empty one is.
    WCHAR szValue[32];
    DWORD nLength = GetEnvironmentVariableW(reinterpret_cast<LPCWSTR>(pszName), szValue, ARRAYSIZE(szValue));
    if (nLength == 0 || nLength >= ARRAYSIZE(szValue))
        return false;
    strValue = CString(reinterpret_cast<const char16_t*>(szValue), int(nLength));
    return true;
}

long long GetSystemSeconds()
{
    // GetSystemTimeAsFileTime gives UTC in 100-nanosecond intervals since
    // 1601-01-01, 11,644,473,600 seconds before 1970-01-01.
    FILETIME ft;
    GetSystemTimeAsFileTime(&ft);
    unsigned long long nIntervals = ((unsigned long long)ft.dwHighDateTime << 32) | ft.dwLowDateTime;
    return (long long)(nIntervals / 10000000) - 11644473600LL;
}
