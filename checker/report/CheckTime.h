#pragma once
#include "CString.h"

// When the check ran, as the page's footer gives it.

// The time of the check in seconds since 1970-01-01 00:00 UTC: the number
// that the environment variable SOURCE_DATE_EPOCH holds, when it holds one,
// so that a build that sets it gets the same page on every run and on every
// system; else the system's clock.
long long GetCheckTime();
// The time as "2026-12-17 23:42 UTC"; a time before 1970 as 1970 began.
CString FormatUtcTime(long long nSeconds);

// The machine's side: win32/SystemClock.cpp, native/SystemClock.cpp.
// The value of the environment variable; false when it is not set.
bool GetEnvironmentText(const char16_t* pszName, CString& strValue);
// The system's clock, in seconds since 1970-01-01 00:00 UTC.
long long GetSystemSeconds();
