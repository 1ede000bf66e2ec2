#pragma once
#include <windows.h>

// SetDefaultDllDirectories (Windows 8, and Vista and 7 with its update).
typedef BOOL(WINAPI* PFN_SETDEFAULTDLLDIRECTORIES)(DWORD dwDirectoryFlags);

// This Windows' SetDefaultDllDirectories, looked up in kernel32 at run
// time; null where kernel32 lacks it.
PFN_SETDEFAULTDLLDIRECTORIES FindSetDefaultDllDirectories();

// Takes the program's own folder and the current folder out of the search for
// DLLs that are loaded by name from now on, so that a DLL placed beside the
// program on a writable disc or stick is never loaded in place of Windows'
// own. Called first thing in each program's entry point (PrepareProcess),
// before anything that can load a DLL, with FindSetDefaultDllDirectories();
// the tests pass null to run the set-up as XP, Vista and 7 without the
// update have it.
//
// With SetDefaultDllDirectories, only the system folder is searched
// (LOAD_LIBRARY_SEARCH_SYSTEM32), for the programs' late imports and for
// every DLL that Windows' own DLLs load by name on demand. Otherwise
// SetDllDirectoryW(L"") takes the current folder out (XP SP1 and later). The
// program's folder stays first in the search there, but the DLLs that the
// programs import late are all ones that Windows takes from the system
// whatever the search says: the KnownDLLs, and comctl32 from the side-by-side
// store that the manifest names; the system DLLs loaded first
// (LoadSystemDlls) keep the others that Windows loads by name from being
// taken from there. SetDllDirectoryW is looked up at run time too, so the
// programs still start where neither function exists.
void RestrictDllSearch(PFN_SETDEFAULTDLLDIRECTORIES pfnSetDefaultDllDirectories);
