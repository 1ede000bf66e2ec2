#pragma once
#include "DiscFiles.h"

// What the checker reads from a program file's PE headers: whether Windows
// takes it for a program, for which subsystem and word size, and whether it
// carries an Authenticode signature. Only the headers are read, a few hundred
// bytes, never the whole file.

enum ProgramFormat {
    kProgramUnreadable,  // the file could not be read
    kProgramNotWindows,  // no PE image of a program: another format, a DLL, cut short
    kProgramWindows,
};

struct CProgramHeader {
    ProgramFormat format;
    bool bGui;     // IMAGE_SUBSYSTEM_WINDOWS_GUI
    bool b64Bit;   // a PE32+ optional header, which 32-bit Windows does not load
    bool bSigned;  // the certificate table (IMAGE_DIRECTORY_ENTRY_SECURITY) is non-empty and inside the file
    DWORD dwError;  // with kProgramUnreadable, the error code of why
};

// The header of the disc's file. A signature is only seen to be there: it is
// neither checked against the file's bytes nor its certificates against a
// chain of trust.
CProgramHeader ReadProgramHeader(CDiscFiles& files, const CDiscNode* pFile);
