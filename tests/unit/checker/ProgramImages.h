#pragma once
// Small synthetic PE files for the checker's tests: a DOS header, the NT
// headers with no sections, and for a signed one a certificate table after
// the headers. The offsets name where the tests change a field.
#include "disc/ProgramHeader.h"

#include <stddef.h>
#include <stdint.h>
#include <string>

namespace program_images {

const size_t kNtOffset = 0x40;                       // where e_lfanew points
const size_t kOptionalHeaderSizeAt = kNtOffset + 20;  // IMAGE_FILE_HEADER::SizeOfOptionalHeader
const size_t kCharacteristicsAt = kNtOffset + 22;
const size_t kOptionalHeader = kNtOffset + 24;
const size_t kSubsystemAt = kOptionalHeader + 68;
const size_t kCertificateOffset = 0x200;  // where a signed image's certificate table starts
const size_t kCertificateSize = 16;

enum Subsystem : uint16_t { kGui = 2, kConsole = 3 };

inline void Poke16(std::string& image, size_t iAt, uint16_t w)
{
    image[iAt] = char(w & 0xFF);
    image[iAt + 1] = char(w >> 8);
}

inline void Poke32(std::string& image, size_t iAt, uint32_t dw)
{
    Poke16(image, iAt, uint16_t(dw & 0xFFFF));
    Poke16(image, iAt + 2, uint16_t(dw >> 16));
}

// Where NumberOfRvaAndSizes and the certificate table's entry
// (IMAGE_DIRECTORY_ENTRY_SECURITY) are in either optional header.
inline size_t GetDirectoryCountAt(bool b64Bit)
{
    return kOptionalHeader + (b64Bit ? 108 : 92);
}

inline size_t GetCertificateEntryAt(bool b64Bit)
{
    return GetDirectoryCountAt(b64Bit) + 4 + 4 * 8;
}

// A program for i386 (PE32) or AMD64 (PE32+) of the subsystem; signed, it
// ends with a certificate table that its directory entry names.
inline std::string MakeProgramImage(bool b64Bit, Subsystem subsystem, bool bSigned)
{
    std::string image(kCertificateOffset + (bSigned ? kCertificateSize : 0), '\0');
    image[0] = 'M';
    image[1] = 'Z';
    Poke32(image, 0x3C, uint32_t(kNtOffset));
    image.replace(kNtOffset, 4, std::string("PE\0\0", 4));
    Poke16(image, kNtOffset + 4, b64Bit ? 0x8664 : 0x014C);
    Poke16(image, kOptionalHeaderSizeAt, b64Bit ? 240 : 224);
    Poke16(image, kCharacteristicsAt, b64Bit ? 0x0022 : 0x0102);
    Poke16(image, kOptionalHeader, b64Bit ? 0x20B : 0x10B);
    Poke16(image, kSubsystemAt, subsystem);
    Poke32(image, GetDirectoryCountAt(b64Bit), 16);
    if (bSigned) {
        Poke32(image, GetCertificateEntryAt(b64Bit), uint32_t(kCertificateOffset));
        Poke32(image, GetCertificateEntryAt(b64Bit) + 4, uint32_t(kCertificateSize));
        Poke32(image, kCertificateOffset, uint32_t(kCertificateSize));  // WIN_CERTIFICATE::dwLength
        Poke16(image, kCertificateOffset + 4, 0x0200);                  // WIN_CERT_REVISION_2_0
        Poke16(image, kCertificateOffset + 6, 0x0002);                  // WIN_CERT_TYPE_PKCS_SIGNED_DATA
    }
    return image;
}

// One file's bytes for every read, whatever the disc node; it records what
// was asked of it.
class CImageFile : public CDiscFiles {
public:
    explicit CImageFile(const std::string& image, bool bReadable = true) : m_image(image), m_bReadable(bReadable) {}

    DWORD ReadPart(const CDiscNode*, uint64_t nOffset, BYTE* pBuffer, size_t nBytes, size_t& nRead,
                   uint64_t& nFileSize) override
    {
        ++nReads;
        nBytesAsked += nBytes;
        nRead = 0;
        nFileSize = m_image.size();
        if (!m_bReadable)
            return ERROR_ACCESS_DENIED;
        if (nOffset < m_image.size())
            nRead = m_image.copy(reinterpret_cast<char*>(pBuffer), nBytes, size_t(nOffset));
        return 0;
    }

    int nReads = 0;
    size_t nBytesAsked = 0;

private:
    std::string m_image;
    bool m_bReadable;
};

}  // namespace program_images
