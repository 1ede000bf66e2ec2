#pragma once
#include "CString.h"

// What the guided run asks of the platform: its text wrapped to the
// window, a question with a Yes and a No, a folder for its page, and the
// page opened in the user's browser. The Windows side is
// win32/GuidePlatform.cpp and win32/Console.cpp; nothing else runs guided.

// From now on, text written to a console window (WriteOutput, and the
// error lines of WriteErrorOutput) has its lines broken at blanks to the
// window's width (WrapLines), so that no word is cut at its edge. Text to a
// file or a pipe stays as it is.
void WrapConsoleOutput();

// Asks the question in a box with the buttons Yes and No, owned by the
// window the user sees the checker's console in. True for Yes.
bool AskYesNo(const CString& strQuestion);

// The folder for the guided run's page, made when missing: "Pagecheck" in
// the user's temporary folder. Returns 0, or the system's error code when
// the folder cannot be made (then strFolder is the path it would have).
DWORD MakePageFolder(CString& strFolder);

// Opens the page in the user's browser, as a double-click on it would.
// False when the shell could not open it, or cannot take a path that long.
bool OpenPage(const CString& strPath);
