#pragma once
#include "CString.h"

// Where the checker's text goes. On Windows (win32/Console.cpp) a console
// receives the UTF-16 text as it is, so that any name shows with its own
// letters; a file or a pipe receives UTF-8. Natively (native/Console.cpp)
// it is always UTF-8.

// Writes the text to the standard output. Once a write there has failed,
// nothing more is written there (GetOutputError tells why).
void WriteOutput(const CString& strText);
// 0, or the system's error code of the write to the standard output that
// failed: the output is incomplete.
DWORD GetOutputError();
// Writes the text to the standard error output. Its failures are ignored:
// there is nowhere left to report them.
void WriteErrorOutput(const CString& strText);

// Writes a refusal or a failure as the checker's one error line: its name,
// then the text, a sentence or two ending in a full stop, on the standard
// error output (ErrorLine.cpp, on every system).
void WriteErrorLine(const CString& strText);
