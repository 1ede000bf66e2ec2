#pragma once
#include "Options.h"

#include <set>
#include <string>

// One command of the driver: its name, its options, what it does and how it
// is called. Each command lives in a file of its own.
struct CCommand {
    const wchar_t* pszName;
    std::set<std::wstring> setValueOptions;
    std::set<std::wstring> setFlagOptions;
    int (*pfnRun)(const COptions& options);
    const char* pszUsage;
};

// run: starts a program, watches it until it ends, and reports its exit code.
extern const CCommand g_commandRun;
