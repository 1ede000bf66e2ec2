#pragma once
#include "CStringArray.h"

// The exit statuses of the checker.
enum { kExitClean = 0, kExitErrors = 1, kExitUsage = 2 };

// Runs the checker with its command-line arguments (the program's own name
// left out) and returns the exit status. Each platform's entry point
// (native/Main.cpp, win32/Main.cpp) turns its arguments into texts and calls it.
int RunPagecheck(const CStringArray& astrArgs);

// The exit status of a run that ended with nExit: kExitErrors instead of a
// clean one when its output could not be written whole, which is told on
// the error output.
int FinishOutput(int nExit);
