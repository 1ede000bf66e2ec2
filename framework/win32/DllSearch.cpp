#include "DllSearch.h"

#include "SystemFunction.h"

namespace {

// From the Windows 8 headers; the programs are built for XP.
const DWORD SEARCH_SYSTEM32_ONLY = 0x00000800;  // LOAD_LIBRARY_SEARCH_SYSTEM32

typedef BOOL(WINAPI* PFN_SETDLLDIRECTORYW)(LPCWSTR);

}  // namespace

PFN_SETDEFAULTDLLDIRECTORIES FindSetDefaultDllDirectories()
{
    return GetSystemFunction<PFN_SETDEFAULTDLLDIRECTORIES>(L"kernel32.dll", "SetDefaultDllDirectories");
}

void RestrictDllSearch(PFN_SETDEFAULTDLLDIRECTORIES pfnSetDefaultDllDirectories)
{
    if (pfnSetDefaultDllDirectories != nullptr && pfnSetDefaultDllDirectories(SEARCH_SYSTEM32_ONLY))
        return;
    auto pfnSetDllDirectoryW = GetSystemFunction<PFN_SETDLLDIRECTORYW>(L"kernel32.dll", "SetDllDirectoryW");
    if (pfnSetDllDirectoryW != nullptr)
        pfnSetDllDirectoryW(L"");
}
