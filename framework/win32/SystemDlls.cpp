#include "SystemDlls.h"

#include <windows.h>

namespace {

// Room that a folder's path leaves for a name of the list, ".dll" and the zero.
const UINT kNameRoom = 32;

// SystemDllNames.inc is made from SystemDlls.txt by the build: one
// SYSTEM_DLL("name") a line. The build refuses a name that PutDllName would
// write past the room, naming it.
#define SYSTEM_DLL(name)                                          \
    static_assert(sizeof(name) - 1 + sizeof(".dll") <= kNameRoom, \
                  "the system DLL name \"" name "\" is too long for the path buffer");
#include "SystemDllNames.inc"
#undef SYSTEM_DLL

// The names without ".dll", each ended by a zero, and an empty one at the end.
#define SYSTEM_DLL(name) name "\0"
const char kSystemDlls[] =
#include "SystemDllNames.inc"
    ;
#undef SYSTEM_DLL

// Ends the folder path of nFolder characters in szPath with a backslash.
// Returns its new length, or 0 where the path is unknown (nFolder 0, or a
// length the call could not fit into MAX_PATH) or leaves no room for a name.
UINT EndFolder(WCHAR* szPath, UINT nFolder)
{
    if (nFolder == 0 || nFolder >= MAX_PATH - kNameRoom)
        return 0;
    if (szPath[nFolder - 1] != L'\\')
        szPath[nFolder++] = L'\\';
    return nFolder;
}

// The folder of the program's own file, with its backslash, in szPath; its
// length, or 0 where it is unknown. GetModuleFileNameW returns the buffer's
// size when it cut the path short (and on XP leaves it unterminated).
UINT GetProgramFolder(WCHAR* szPath)
{
    DWORD nPath = GetModuleFileNameW(nullptr, szPath, MAX_PATH);
    if (nPath >= MAX_PATH)
        return 0;
    while (nPath > 0 && szPath[nPath - 1] != L'\\')
        --nPath;
    return EndFolder(szPath, nPath);
}

// Writes "<name>.dll" after the folder (nFolder characters) in szPath.
void PutDllName(WCHAR* szPath, UINT nFolder, const char* pszName)
{
    UINT i = nFolder;
    while (*pszName != 0)
        szPath[i++] = WCHAR(*pszName++);
    for (const char* pch = ".dll"; *pch != 0; ++pch)
        szPath[i++] = WCHAR(*pch);
    szPath[i] = 0;
}

// Whether the folder may hold a DLL of the name: a file of that name is
// there, or the folder is unknown (nFolder 0).
bool MayHoldDll(WCHAR* szFolder, UINT nFolder, const char* pszName)
{
    if (nFolder == 0)
        return true;
    PutDllName(szFolder, nFolder, pszName);
    return GetFileAttributesW(szFolder) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace

void LoadSystemDlls()
{
    WCHAR szSystem[MAX_PATH], szProgram[MAX_PATH], szCurrent[MAX_PATH];
    UINT nSystem = EndFolder(szSystem, GetSystemDirectoryW(szSystem, MAX_PATH));
    if (nSystem == 0)
        return;
    UINT nProgram = GetProgramFolder(szProgram);
    UINT nCurrent = EndFolder(szCurrent, GetCurrentDirectoryW(MAX_PATH, szCurrent));
    for (const char* pszName = kSystemDlls; *pszName != 0; pszName += lstrlenA(pszName) + 1) {
        // Only a DLL beside the program, or in the current folder, can be
        // taken for the system's own; loading the others would only cost
        // start-up time where nothing else needs them.
        if (!MayHoldDll(szProgram, nProgram, pszName) && !MayHoldDll(szCurrent, nCurrent, pszName))
            continue;
        PutDllName(szSystem, nSystem, pszName);
        // LoadLibraryExW with LOAD_WITH_ALTERED_SEARCH_PATH and a full path:
        // the DLL's own dependencies are looked for in its folder, the
        // system folder, before any other.
        LoadLibraryExW(szSystem, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    }
}
