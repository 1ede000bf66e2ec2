#pragma once
#include "WinTypes.h"

// Asks the shell to open one file; returns 0 or the Win32 error code of the
// failed start.
typedef DWORD (*OpenFunction)(const char16_t* pszFile);

// Opens every file, in order, each by itself, going on after a failure.
// Returns 0 when every start succeeded or there was none, else the first
// non-zero error code: later results never change it.
DWORD OpenAll(const char16_t* const* apszFiles, int nFiles, OpenFunction pfnOpen);
