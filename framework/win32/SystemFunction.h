#pragma once
#include <windows.h>

// A function of a system DLL that newer Windows exports and older Windows
// lacks, looked up at run time so that the programs still start on Windows
// XP: GetProcAddress in the DLL as this process has it loaded already
// (GetModuleHandleW; kernel32 always is, user32 once the program has called
// into it). Null where the DLL is not loaded or lacks the function.
template <typename PFN>
PFN GetSystemFunction(const wchar_t* pszDll, const char* pszName)
{
    HMODULE hModule = GetModuleHandleW(pszDll);
    if (hModule == nullptr)
        return nullptr;
    // Through void*: a direct cast from FARPROC to another function type is
    // refused (-Werror=cast-function-type).
    return reinterpret_cast<PFN>(reinterpret_cast<void*>(GetProcAddress(hModule, pszName)));
}
