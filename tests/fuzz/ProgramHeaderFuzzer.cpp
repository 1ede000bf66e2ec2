// A program's PE headers from any bytes. For any file: it is read, in two
// parts at most and no more than the headers; a file that is no Windows
// program has no subsystem, word size or signature; and bytes appended to a
// Windows program change neither what it is nor take its signature away.
#include "disc/ProgramHeader.h"
#include "Require.h"
#include "checker/ProgramImages.h"

#include <stddef.h>
#include <stdint.h>
#include <string>

using program_images::CImageFile;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    const std::string image(reinterpret_cast<const char*>(pData), nSize);
    CImageFile file(image);
    const CProgramHeader header = ReadProgramHeader(file, nullptr);
    Require(header.format != kProgramUnreadable, "a readable file is read");
    Require(file.nReads <= 2 && file.nBytesAsked <= 64 + 24 + 152, "only the headers are read");
    if (header.format == kProgramNotWindows)
        Require(!header.bGui && !header.b64Bit && !header.bSigned, "no program, no properties");

    CImageFile longer(image + std::string(1024, '\0'));
    const CProgramHeader longerHeader = ReadProgramHeader(longer, nullptr);
    if (header.format == kProgramWindows) {
        Require(longerHeader.format == kProgramWindows && longerHeader.bGui == header.bGui &&
                    longerHeader.b64Bit == header.b64Bit,
                "appended bytes keep the program what it is");
        Require(longerHeader.bSigned || !header.bSigned, "appended bytes keep a signature");
    }
    return 0;
}
