#pragma once

// Takes the program's own folder and the current folder out of the search for
// DLLs that are loaded by name from now on, so that a DLL placed beside the
// program on a writable disc or stick is never loaded in place of Windows'
// own. Called first thing in each program's entry point (PrepareProcess),
// before anything that can load a DLL.
//
// Where kernel32 exports SetDefaultDllDirectories (Windows 8, and Vista and 7
// with its update), only the system folder is searched
// (LOAD_LIBRARY_SEARCH_SYSTEM32), for the programs' late imports and for
// every DLL that Windows' own DLLs load by name on demand. Otherwise
// SetDllDirectoryW(L"") takes the current folder out (XP SP1 and later). The
// program's folder stays first in the search there, but the DLLs that the
// programs import late are all ones that Windows takes from the system
// whatever the search says: the KnownDLLs, and comctl32 from the side-by-side
// store that the manifest names. Both functions are looked up at run time,
// so the programs still start where neither exists.
void RestrictDllSearch();
