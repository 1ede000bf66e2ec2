// A program file's PE headers: program or not, subsystem, word size, signature.
#include "ProgramHeader.h"

namespace {

// Offsets in the PE format (IMAGE_DOS_HEADER, IMAGE_NT_HEADERS32/64).
const size_t kDosHeaderSize = 64;
const size_t kNtHeadersOffsetAt = 0x3C;              // IMAGE_DOS_HEADER::e_lfanew
const size_t kFileHeaderSize = 4 + 20;               // "PE\0\0" and IMAGE_FILE_HEADER
const size_t kOptionalHeaderSizeAt = 4 + 16;         // IMAGE_FILE_HEADER::SizeOfOptionalHeader
const size_t kCharacteristicsAt = 4 + 18;            // IMAGE_FILE_HEADER::Characteristics
const size_t kSubsystemAt = 68;                      // in either optional header
const size_t kDirectoryCountAt32 = 92;               // IMAGE_OPTIONAL_HEADER32::NumberOfRvaAndSizes
const size_t kDirectoryCountAt64 = 108;              // IMAGE_OPTIONAL_HEADER64::NumberOfRvaAndSizes
const uint32_t kSecurityDirectory = 4;               // IMAGE_DIRECTORY_ENTRY_SECURITY
const size_t kOptionalHeaderReadSize = 112 + 5 * 8;  // up to the end of the PE32+ certificate table entry

const uint16_t kMagic32 = 0x10B;  // IMAGE_NT_OPTIONAL_HDR32_MAGIC
const uint16_t kMagic64 = 0x20B;  // IMAGE_NT_OPTIONAL_HDR64_MAGIC
const uint16_t kExecutableImage = 0x0002;  // IMAGE_FILE_EXECUTABLE_IMAGE
const uint16_t kDll = 0x2000;              // IMAGE_FILE_DLL
const uint16_t kSubsystemGui = 2;          // IMAGE_SUBSYSTEM_WINDOWS_GUI

uint16_t GetWord(const BYTE* p)
{
    return uint16_t(p[0] | p[1] << 8);
}

uint32_t GetDword(const BYTE* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

}  // namespace

CProgramHeader ReadProgramHeader(CDiscFiles& files, const CDiscNode* pFile)
{
    CProgramHeader header{kProgramNotWindows, false, false, false, 0};
    BYTE dos[kDosHeaderSize];
    size_t nRead = 0;
    uint64_t nFileSize = 0;
    header.dwError = files.ReadPart(pFile, 0, dos, sizeof(dos), nRead, nFileSize);
    if (header.dwError != 0) {
        header.format = kProgramUnreadable;
        return header;
    }
    if (nRead < sizeof(dos) || dos[0] != 'M' || dos[1] != 'Z')
        return header;

    uint32_t nNtOffset = GetDword(dos + kNtHeadersOffsetAt);
    BYTE nt[kFileHeaderSize + kOptionalHeaderReadSize];
    header.dwError = files.ReadPart(pFile, nNtOffset, nt, sizeof(nt), nRead, nFileSize);
    if (header.dwError != 0) {
        header.format = kProgramUnreadable;
        return header;
    }
    if (nRead < kFileHeaderSize || nt[0] != 'P' || nt[1] != 'E' || nt[2] != 0 || nt[3] != 0)
        return header;
    uint16_t wCharacteristics = GetWord(nt + kCharacteristicsAt);
    if ((wCharacteristics & kExecutableImage) == 0 || (wCharacteristics & kDll) != 0)
        return header;

    // Only what both the optional header's declared size and the bytes read
    // cover counts.
    size_t nOptional = GetWord(nt + kOptionalHeaderSizeAt);
    if (nOptional > nRead - kFileHeaderSize)
        nOptional = nRead - kFileHeaderSize;
    const BYTE* pOptional = nt + kFileHeaderSize;
    if (nOptional < kSubsystemAt + 2)
        return header;
    uint16_t wMagic = GetWord(pOptional);
    if (wMagic != kMagic32 && wMagic != kMagic64)
        return header;

    header.format = kProgramWindows;
    header.b64Bit = wMagic == kMagic64;
    header.bGui = GetWord(pOptional + kSubsystemAt) == kSubsystemGui;

    size_t iDirectoryCount = header.b64Bit ? kDirectoryCountAt64 : kDirectoryCountAt32;
    size_t iCertificateTable = iDirectoryCount + 4 + kSecurityDirectory * 8;
    if (nOptional >= iCertificateTable + 8 && GetDword(pOptional + iDirectoryCount) > kSecurityDirectory) {
        // The entry holds a file offset, not an address in memory.
        uint64_t nOffset = GetDword(pOptional + iCertificateTable);
        uint64_t nSize = GetDword(pOptional + iCertificateTable + 4);
        header.bSigned = nOffset != 0 && nSize != 0 && nOffset + nSize <= nFileSize;
    }
    return header;
}
