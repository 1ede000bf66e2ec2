#pragma once
#include "CStringArray.h"

// The command line's arguments after the program's name, which arrive as
// UTF-8 on POSIX systems.
void ConvertArguments(int argc, char** argv, CStringArray& astrArgs);
