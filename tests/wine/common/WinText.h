#pragma once
#include <windows.h>

#include <string>

// Small text helpers over Win32 shared by the test programs.

// The value of an environment variable; empty when it is not set.
std::wstring GetEnvironmentText(const wchar_t* pszName);

// The full path of the running program file.
std::wstring GetOwnProgramPath();

// The part of a path after its last backslash (or slash).
std::wstring GetPathFileName(const std::wstring& strPath);

// The current directory of the process.
std::wstring GetCurrentDirectoryText();

// A window's text, read with WM_GETTEXT with a bounded wait, so that a window
// of another process that does not answer cannot block the caller.
std::wstring GetWindowTextBounded(HWND hwnd);

// A microsecond clock shared by all processes of the machine (the
// performance counter), for ordering events across processes.
unsigned long long GetMicroseconds();
