#pragma once
// Stand-ins for the path helpers that ask the system (GetModulePath,
// FileExists), for the native tests: the program file's path and the entries
// that a file-system search finds are whatever the test sets.
#include "CString.h"

#include <initializer_list>

void SetFakeModulePath(const CString& strPath);
// Replaces the entries that FileExists finds; each is matched exactly.
void SetFakeFiles(std::initializer_list<const char16_t*> files);
