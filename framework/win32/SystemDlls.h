#pragma once

// Loads the system DLLs of SystemDlls.txt by their full path in the system
// folder (GetSystemDirectoryW and the name), each with its own dependencies
// looked for there first, and keeps them loaded: each one of whose name a
// file lies beside the program or in the current folder, or all of them
// where those folders cannot be told. Windows' own DLLs load these by name
// later, when the common controls, the shell or COM need them; a DLL of that
// name that is already in the process is then used, and the one placed
// beside the program on the disc or stick is never loaded. The restricted
// search (RestrictDllSearch) does the same where it can, but on Windows XP,
// Vista and 7 without the update that brings SetDefaultDllDirectories the
// program's folder stays in the search, and the common controls' own
// dependencies are looked for beside the program even with it. A name that
// this Windows lacks is skipped.
void LoadSystemDlls();
