// The time of the check on POSIX systems.
#include "report/CheckTime.h"

#include "Utf8.h"

#include <stdlib.h>
#include <string.h>
#include <time.h>

bool GetEnvironmentText(const char16_t* pszName, CString& strValue)
{
    CArray<char> name;
    AppendUtf8(name, pszName, CString(pszName).GetLength());
    name.Add(0);
    const char* pszValue = getenv(name.GetData());
    return pszValue != nullptr && ConvertUtf8ToUtf16(pszValue, int(strlen(pszValue)), strValue);
}

long long GetSystemSeconds()
{
    return (long long)time(nullptr);
}
