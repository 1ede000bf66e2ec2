#pragma once
#include "CString.h"
#include "WinTypes.h"

#include <stddef.h>
#include <stdint.h>

// The file systems of a disc image, told from its volume descriptors, and
// the one Windows reads: UDF when the medium carries it, else Joliet, else
// the plain ISO 9660 names. Rock Ridge is ignored by Windows.

// Reads bytes of an image.
class CImageBytes {
public:
    // Copies exactly nBytes from byte nOffset on into pBuffer; false when
    // they cannot be read or lie past the image's end.
    virtual bool ReadImage(uint64_t nOffset, BYTE* pBuffer, size_t nBytes) = 0;

protected:
    ~CImageBytes() {}
};

// The trees of names an image can carry.
enum ImageTree { kTreeUdf, kTreeJoliet, kTreeIso9660, kTreeRockRidge, kTreeCount };

struct CImageSystems {
    uint64_t nImageBytes;   // the image file's size
    bool bIso9660;
    bool bJoliet;           // a supplementary descriptor with UCS-2 names
    bool bRockRidge;        // the root folder's record starts the system use area
    bool bUdf;              // an NSR02 or NSR03 descriptor in the recognition sequence
    uint16_t nUdfRevision;  // the logical volume's domain revision, 0x0201 for 2.01; 0 when unknown
    uint64_t nVolumeBytes;  // what the ISO 9660 volume says it spans; 0 without ISO 9660
};

// The highest UDF revision that Windows XP reads.
const uint16_t kMaxXpUdfRevision = 0x0201;

// What keeps an image from being read.
enum ImageFault {
    kImageReadable,
    kImageUnopenable,   // the file cannot be opened or read
    kImageEmpty,
    kImageUnknown,      // neither ISO 9660 nor UDF
    kImageCutShort,     // its volume spans more than the file holds
};

// Reads the volume descriptors of an image of nImageBytes: kImageUnknown
// when it carries neither ISO 9660 nor UDF, kImageCutShort when its ISO 9660
// volume spans more than the file holds (nVolumeBytes).
ImageFault ReadImageSystems(CImageBytes& bytes, uint64_t nImageBytes, CImageSystems& systems);

// The tree that Windows reads.
ImageTree ChooseWindowsTree(const CImageSystems& systems);
// The tree's name in the report: "UDF", "Joliet", "ISO 9660", "Rock Ridge".
const char16_t* GetTreeName(ImageTree tree);
// The tree's name in JSON: "udf", "joliet", "iso9660", "rockridge".
const char16_t* GetTreeId(ImageTree tree);
// A revision such as 0x0201 as "2.01".
CString FormatUdfRevision(uint16_t nRevision);
// What the image carries, such as "UDF 2.01 and ISO 9660 with Joliet and Rock Ridge".
CString DescribeImageSystems(const CImageSystems& systems);
