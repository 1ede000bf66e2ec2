#include "SystemDlls.h"

#include <windows.h>

namespace {

// The names without ".dll", each ended by a zero, and an empty one at the
// end. SystemDllNames.inc is made from SystemDlls.txt by the build.
const char kSystemDlls[] =
#include "SystemDllNames.inc"
    ;

}  // namespace

void LoadSystemDlls()
{
    WCHAR szPath[MAX_PATH];
    UINT nDir = GetSystemDirectoryW(szPath, MAX_PATH);
    if (nDir == 0 || nDir >= MAX_PATH - 32)
        return;
    szPath[nDir++] = L'\\';
    for (const char* pszName = kSystemDlls; *pszName != 0;) {
        UINT i = nDir;
        while (*pszName != 0 && i < MAX_PATH - 5)
            szPath[i++] = WCHAR(*pszName++);
        ++pszName;
        for (const char* pch = ".dll"; *pch != 0; ++pch)
            szPath[i++] = WCHAR(*pch);
        szPath[i] = 0;
        // LoadLibraryExW with LOAD_WITH_ALTERED_SEARCH_PATH and a full path:
        // the DLL's own dependencies are looked for in its folder, the
        // system folder, before any other.
        LoadLibraryExW(szPath, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    }
}
