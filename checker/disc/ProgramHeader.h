#pragma once
#include "DiscTree.h"
#include "WinTypes.h"

#include <stddef.h>
#include <stdint.h>

// What the checker reads from a program file's PE headers: whether Windows
// takes it for a program, for which subsystem and word size, and whether it
// carries an Authenticode signature. Only the headers are read, a few hundred
// bytes, never the whole file.

// Reads parts of the disc's files.
class CDiscFiles {
public:
    // Copies up to nBytes of the file from byte nOffset on into pBuffer: nRead
    // gets how many were copied (fewer at the file's end, 0 past it) and
    // nFileSize the file's size. False when the file cannot be read.
    virtual bool ReadPart(const CDiscNode* pFile, uint64_t nOffset, BYTE* pBuffer, size_t nBytes, size_t& nRead,
                          uint64_t& nFileSize) = 0;

protected:
    ~CDiscFiles() {}
};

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
};

// The header of the disc's file. A signature is only seen to be there: it is
// neither checked against the file's bytes nor its certificates against a
// chain of trust.
CProgramHeader ReadProgramHeader(CDiscFiles& files, const CDiscNode* pFile);
