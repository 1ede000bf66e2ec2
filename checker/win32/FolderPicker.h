#pragma once
#include "CString.h"

// Asks for the disc folder with the system's folder dialog, owned by the
// console window the user sees (GetSeenConsoleWindow): the common item
// dialog where Windows has it (Vista and later), else the folder browser
// (XP). Empty when the user cancels. COM must be initialised in a
// single-threaded apartment on this thread.
CString PickDiscFolder();
