#pragma once
#include <windows.h>

// Whether the checker's console is its own and a person sees it: Windows
// made it for the checker because it was double-clicked or had a folder
// dropped on it, and closes it as the checker ends, report and all. Started
// from a Command Prompt or a script, the console is theirs, or there is
// none, or nobody sees it (a hidden start).
bool HasOwnConsole();

// The window the user sees the console in, which owns the checker's boxes
// and dialogs; null when there is none, or it is hidden.
HWND GetSeenConsoleWindow();

// Asks for Enter on the console and waits for it, so that the report can be
// read before the console closes; the thread's windows are served meanwhile.
void WaitForEnter();
