#pragma once
#include "CString.h"

// Where the checker's text goes. On Windows (win32/Console.cpp) a console
// receives the UTF-16 text as it is, so that any name shows with its own
// letters; a file or a pipe receives UTF-8. Natively (native/Console.cpp)
// it is always UTF-8. Failures to write are ignored: there is nowhere to
// report them.

// Writes the text to the standard output.
void WriteOutput(const CString& strText);
// Writes the text to the standard error output.
void WriteErrorOutput(const CString& strText);
