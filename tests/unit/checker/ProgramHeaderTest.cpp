// Reading a program's PE headers: a table of small synthetic images, well
// formed and malformed, with what the checker must make of each, and how
// little of the file it may read.
#include "ProgramImages.h"

#include <gtest/gtest.h>

using namespace program_images;

namespace {

std::string Poked16(std::string image, size_t iAt, uint16_t w)
{
    Poke16(image, iAt, w);
    return image;
}

std::string Poked32(std::string image, size_t iAt, uint32_t dw)
{
    Poke32(image, iAt, dw);
    return image;
}

std::string Cut(const std::string& image, size_t nBytes)
{
    return image.substr(0, nBytes);
}

struct CHeaderCase {
    const char* pszName;
    std::string image;
    ProgramFormat format;
    bool bGui;
    bool b64Bit;
    bool bSigned;
};

TEST(ProgramHeader, TableOfImages)
{
    const std::string gui32 = MakeProgramImage(false, kGui, false);
    const std::string signed32 = MakeProgramImage(false, kGui, true);
    const std::string signed64 = MakeProgramImage(true, kGui, true);
    const size_t iEntry32 = GetCertificateEntryAt(false);
    const size_t iSubsystemEnd = kSubsystemAt + 2;

    const CHeaderCase kCases[] = {
        {"GUI, i386", gui32, kProgramWindows, true, false, false},
        {"GUI, i386, signed", signed32, kProgramWindows, true, false, true},
        {"console, i386", MakeProgramImage(false, kConsole, false), kProgramWindows, false, false, false},
        {"GUI, AMD64", MakeProgramImage(true, kGui, false), kProgramWindows, true, true, false},
        {"GUI, AMD64, signed", signed64, kProgramWindows, true, true, true},
        {"console, AMD64, signed", MakeProgramImage(true, kConsole, true), kProgramWindows, false, true, true},

        {"empty file", "", kProgramNotWindows, false, false, false},
        {"text", "Pagemere menu, version 1\r\n", kProgramNotWindows, false, false, false},
        {"MZ alone", "MZ", kProgramNotWindows, false, false, false},
        {"DOS header cut short", Cut(gui32, 0x3F), kProgramNotWindows, false, false, false},
        {"wrong DOS magic", Poked16(gui32, 0, 0x4D5A), kProgramNotWindows, false, false, false},
        {"DOS header only", Cut(gui32, kNtOffset), kProgramNotWindows, false, false, false},
        {"NT headers past the end", Poked32(gui32, 0x3C, 0x10000), kProgramNotWindows, false, false, false},
        {"NT headers at the last offset", Poked32(gui32, 0x3C, 0xFFFFFFFF), kProgramNotWindows, false, false, false},
        {"NT headers at 0, on MZ", Poked32(gui32, 0x3C, 0), kProgramNotWindows, false, false, false},
        {"PE signature cut short", Cut(gui32, kNtOffset + 3), kProgramNotWindows, false, false, false},
        {"wrong PE signature", Poked16(gui32, kNtOffset + 2, 0x0100), kProgramNotWindows, false, false, false},
        {"file header cut short", Cut(gui32, kOptionalHeader - 1), kProgramNotWindows, false, false, false},
        {"a DLL", Poked16(gui32, kCharacteristicsAt, 0x2102), kProgramNotWindows, false, false, false},
        {"not executable", Poked16(gui32, kCharacteristicsAt, 0x0100), kProgramNotWindows, false, false, false},
        {"no optional header", Poked16(gui32, kOptionalHeaderSizeAt, 0), kProgramNotWindows, false, false, false},
        {"optional header declared too short for the subsystem",
         Poked16(gui32, kOptionalHeaderSizeAt, uint16_t(iSubsystemEnd - kOptionalHeader - 1)), kProgramNotWindows,
         false, false, false},
        {"cut before the subsystem's end", Cut(gui32, iSubsystemEnd - 1), kProgramNotWindows, false, false, false},
        {"ROM optional header", Poked16(gui32, kOptionalHeader, 0x107), kProgramNotWindows, false, false, false},

        {"cut after the subsystem", Cut(signed32, iSubsystemEnd), kProgramWindows, true, false, false},
        {"cut inside the certificate entry", Cut(signed32, iEntry32 + 6), kProgramWindows, true, false, false},
        {"optional header declared without the certificate entry",
         Poked16(signed32, kOptionalHeaderSizeAt, uint16_t(iEntry32 + 7 - kOptionalHeader)), kProgramWindows, true,
         false, false},
        {"four directories only", Poked32(signed32, GetDirectoryCountAt(false), 4), kProgramWindows, true, false,
         false},
        {"certificate table past the end", Poked32(signed32, iEntry32, uint32_t(signed32.size() - 8)),
         kProgramWindows, true, false, false},
        {"certificate table cut by one byte", Cut(signed32, signed32.size() - 1), kProgramWindows, true, false,
         false},
        {"certificate table wrapping round 4 GB", Poked32(Poked32(signed32, iEntry32, 0xFFFFFFF0), iEntry32 + 4, 0x20),
         kProgramWindows, true, false, false},
        {"empty certificate table", Poked32(signed32, iEntry32 + 4, 0), kProgramWindows, true, false, false},
        {"certificate table at offset 0", Poked32(signed32, iEntry32, 0), kProgramWindows, true, false, false},
        {"PE32+ certificate table past the end", Poked32(signed64, GetCertificateEntryAt(true) + 4, 0x10000),
         kProgramWindows, true, true, false},
    };
    for (const CHeaderCase& row : kCases) {
        CImageFile file(row.image);
        CProgramHeader header = ReadProgramHeader(file, nullptr);
        EXPECT_EQ(header.format, row.format) << row.pszName;
        EXPECT_EQ(header.bGui, row.bGui) << row.pszName;
        EXPECT_EQ(header.b64Bit, row.b64Bit) << row.pszName;
        EXPECT_EQ(header.bSigned, row.bSigned) << row.pszName;
        // The DOS header and the NT headers up to the certificate table's
        // entry, in two reads at most, whatever the file's size.
        EXPECT_LE(file.nReads, 2) << row.pszName;
        EXPECT_LE(file.nBytesAsked, 64u + 24u + 152u) << row.pszName;
    }
}

TEST(ProgramHeader, UnreadableFile)
{
    CImageFile file(MakeProgramImage(false, kGui, true), false);
    EXPECT_EQ(ReadProgramHeader(file, nullptr).format, kProgramUnreadable);
}

}  // namespace
