#pragma once

// Takes the program's own folder and the current folder out of the search for
// DLLs that are loaded by name from now on, so that a DLL placed beside the
// program on a writable disc or stick is never loaded in place of Windows'
// own. Called first thing in each program's entry point, before anything
// that can load a DLL.
//
// Where kernel32 exports SetDefaultDllDirectories (Windows 8, and 7 with its
// update), only the system folder is searched (LOAD_LIBRARY_SEARCH_SYSTEM32).
// Otherwise SetDllDirectoryW(L"") takes the current folder out (XP SP1 and
// later); the program's folder stays in the search there, and the DLLs the
// programs import late are all ones that Windows loads from the system folder
// whatever the search says (the KnownDLLs, and the common controls through
// the manifest). Both are looked up at run time, so the programs still start
// where neither exists.
void RestrictDllSearch();
