#pragma once
#include "DiscTree.h"
#include "WinTypes.h"

#include <stddef.h>
#include <stdint.h>

// Reads parts of the disc's files: those of a disc folder on this machine
// (cli/CheckCommand.cpp) or of a disc image (DiscImage.h). The checks that
// look into files (the programs' headers, autorun.inf, the page menu) read
// through it.
class CDiscFiles {
public:
    // Copies up to nBytes of the file from byte nOffset on into pBuffer: nRead
    // gets how many were copied (fewer at the file's end, 0 past it) and
    // nFileSize the file's size. Returns 0, or the error code of why the file
    // cannot be read: the system's, or for a disc image the code Windows
    // gives in that case.
    virtual DWORD ReadPart(const CDiscNode* pFile, uint64_t nOffset, BYTE* pBuffer, size_t nBytes, size_t& nRead,
                          uint64_t& nFileSize) = 0;

protected:
    ~CDiscFiles() {}
};
