#include "DllSearch.h"

#include <windows.h>

namespace {

// From the Windows 8 headers; the programs are built for XP.
const DWORD SEARCH_SYSTEM32_ONLY = 0x00000800;  // LOAD_LIBRARY_SEARCH_SYSTEM32

typedef BOOL(WINAPI* SetDefaultDllDirectoriesFunction)(DWORD);
typedef BOOL(WINAPI* SetDllDirectoryWFunction)(LPCWSTR);

// The address of a kernel32 function, or null where this Windows lacks it.
void* FindKernelFunction(const char* pszName)
{
    return reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), pszName));
}

}  // namespace

void RestrictDllSearch()
{
    auto pfnSetDefaultDllDirectories =
        reinterpret_cast<SetDefaultDllDirectoriesFunction>(FindKernelFunction("SetDefaultDllDirectories"));
    if (pfnSetDefaultDllDirectories != nullptr && pfnSetDefaultDllDirectories(SEARCH_SYSTEM32_ONLY))
        return;
    auto pfnSetDllDirectoryW = reinterpret_cast<SetDllDirectoryWFunction>(FindKernelFunction("SetDllDirectoryW"));
    if (pfnSetDllDirectoryW != nullptr)
        pfnSetDllDirectoryW(L"");
}
