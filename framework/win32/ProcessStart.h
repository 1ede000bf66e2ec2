#pragma once

// What each program does first thing in its entry point, before anything
// that can load a DLL or read a disc: sets the error mode
// (SetQuietErrorMode), restricts the search for DLLs (RestrictDllSearch)
// and loads the system DLLs by their full path (LoadSystemDlls).
void PrepareProcess();
