// A disc image's file systems, read from its volume descriptors, and the tree Windows reads.
#include "ImageSystems.h"

#include "KindRows.h"
#include "Utf8.h"

namespace {

const size_t kSector = 2048;
// Volume descriptors start at sector 16, after the system area.
const uint64_t kFirstDescriptor = 16;
// More descriptors than any mastering program writes; a bound on a damaged image.
const uint64_t kMaxDescriptors = 64;
// ISO 9660's primary and supplementary volume descriptors.
const BYTE kPrimary = 1;
const BYTE kSupplementary = 2;
// The primary volume descriptor's fields.
const size_t kVolumeSpaceAt = 80;   // both-endian 32 bits: blocks
const size_t kEscapesAt = 88;       // a supplementary descriptor's character set
const size_t kBlockSizeAt = 128;    // both-endian 16 bits
const size_t kRootRecordAt = 156;   // the root folder's directory record
// UDF: the anchor volume descriptor pointer at sector 256, its main volume
// descriptor sequence extent, the logical volume descriptor's domain
// identifier and the revision in its suffix.
const uint64_t kAnchorSector = 256;
const uint16_t kTagAnchor = 2;
const uint16_t kTagLogicalVolume = 6;
const uint16_t kTagTerminating = 8;
const size_t kMainSequenceAt = 16;
const size_t kDomainRevisionAt = 216 + 1 + 23;

uint16_t GetWord(const BYTE* p)
{
    return uint16_t(p[0] | p[1] << 8);
}

uint32_t GetDword(const BYTE* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

bool IsDescriptorId(const BYTE* pSector, const char* pszId)
{
    for (int i = 0; i < 5; ++i) {
        if (pSector[1 + i] != BYTE(pszId[i]))
            return false;
    }
    return true;
}

// Joliet's escape sequences: UCS-2 at level 1, 2 or 3.
bool IsJolietEscape(const BYTE* pSector)
{
    const BYTE* p = pSector + kEscapesAt;
    return p[0] == '%' && p[1] == '/' && (p[2] == '@' || p[2] == 'C' || p[2] == 'E');
}

// Rock Ridge starts the system use area of the root's "." record with the
// SUSP indicator "SP", 0xBE 0xEF.
bool HasRockRidge(CImageBytes& bytes, const BYTE* pPrimary, uint32_t nBlockSize)
{
    uint64_t nRootAt = uint64_t(GetDword(pPrimary + kRootRecordAt + 2)) * nBlockSize;
    BYTE record[255];
    if (!bytes.ReadImage(nRootAt, record, 1) || record[0] < 34 || !bytes.ReadImage(nRootAt, record, record[0]))
        return false;
    size_t nName = record[32];
    size_t iUse = 33 + nName + (nName % 2 == 0 ? 1 : 0);
    return iUse + 7 <= record[0] && record[iUse] == 'S' && record[iUse + 1] == 'P' && record[iUse + 4] == 0xBE &&
           record[iUse + 5] == 0xEF;
}

// The revision in the logical volume descriptor of the main sequence, or 0.
uint16_t ReadUdfRevision(CImageBytes& bytes)
{
    BYTE sector[kSector];
    if (!bytes.ReadImage(kAnchorSector * kSector, sector, kSector) || GetWord(sector) != kTagAnchor)
        return 0;
    uint64_t nSectors = GetDword(sector + kMainSequenceAt) / kSector;
    uint64_t iFirst = GetDword(sector + kMainSequenceAt + 4);
    for (uint64_t i = 0; i < nSectors && i < kMaxDescriptors; ++i) {
        if (!bytes.ReadImage((iFirst + i) * kSector, sector, kSector))
            return 0;
        uint16_t nTag = GetWord(sector);
        if (nTag == kTagLogicalVolume)
            return GetWord(sector + kDomainRevisionAt);
        if (nTag == kTagTerminating)
            return 0;
    }
    return 0;
}

}  // namespace

ImageFault ReadImageSystems(CImageBytes& bytes, uint64_t nImageBytes, CImageSystems& systems)
{
    systems = CImageSystems();
    systems.nImageBytes = nImageBytes;
    if (nImageBytes == 0)
        return kImageEmpty;
    BYTE sector[kSector];
    uint32_t nBlockSize = 0;
    BYTE primary[kSector];
    for (uint64_t i = kFirstDescriptor; i < kFirstDescriptor + kMaxDescriptors; ++i) {
        if (!bytes.ReadImage(i * kSector, sector, kSector))
            break;
        if (IsDescriptorId(sector, "CD001")) {
            if (sector[0] == kPrimary && !systems.bIso9660) {
                systems.bIso9660 = true;
                nBlockSize = GetWord(sector + kBlockSizeAt);
                systems.nVolumeBytes = uint64_t(GetDword(sector + kVolumeSpaceAt)) * nBlockSize;
                for (size_t j = 0; j < kSector; ++j)
                    primary[j] = sector[j];
            } else if (sector[0] == kSupplementary && IsJolietEscape(sector)) {
                systems.bJoliet = true;
            }
        } else if (IsDescriptorId(sector, "NSR02") || IsDescriptorId(sector, "NSR03")) {
            systems.bUdf = true;
        } else if (!IsDescriptorId(sector, "BEA01") && !IsDescriptorId(sector, "BOOT2")) {
            // TEA01, which ends the recognition sequence, or no descriptor at all.
            break;
        }
    }
    if (!systems.bIso9660 && !systems.bUdf)
        return kImageUnknown;
    if (systems.nVolumeBytes > nImageBytes)
        return kImageCutShort;
    if (systems.bIso9660 && nBlockSize >= 512 && nBlockSize <= kSector)
        systems.bRockRidge = HasRockRidge(bytes, primary, nBlockSize);
    if (systems.bUdf)
        systems.nUdfRevision = ReadUdfRevision(bytes);
    return kImageReadable;
}

ImageTree ChooseWindowsTree(const CImageSystems& systems)
{
    return systems.bUdf ? kTreeUdf : systems.bJoliet ? kTreeJoliet : kTreeIso9660;
}

namespace {

// Each tree with its names, in the order of ImageTree.
struct CTreeNames {
    ImageTree kind;
    const char16_t* pszName;
    const char16_t* pszId;
};

constexpr CTreeNames kTreeNames[] = {
    {kTreeUdf, u"UDF", u"udf"},
    {kTreeJoliet, u"Joliet", u"joliet"},
    {kTreeIso9660, u"ISO 9660", u"iso9660"},
    {kTreeRockRidge, u"Rock Ridge", u"rockridge"},
};

static_assert(AreRowsInKindOrder(kTreeNames, kTreeCount), "every image tree has its row of names, in order");

}  // namespace

const char16_t* GetTreeName(ImageTree tree)
{
    return kTreeNames[tree].pszName;
}

const char16_t* GetTreeId(ImageTree tree)
{
    return kTreeNames[tree].pszId;
}

CString FormatUdfRevision(uint16_t nRevision)
{
    // The revision is binary-coded decimal: 0x0201 is 2.01.
    static const char16_t kHex[] = u"0123456789abcdef";
    CString str;
    if ((nRevision >> 12) != 0)
        str += kHex[nRevision >> 12];
    str += kHex[(nRevision >> 8) & 0xF];
    str += u'.';
    str += kHex[(nRevision >> 4) & 0xF];
    str += kHex[nRevision & 0xF];
    return str;
}

CString DescribeImageSystems(const CImageSystems& systems)
{
    CString str;
    if (systems.bUdf)
        str = systems.nUdfRevision != 0 ? u"UDF " + FormatUdfRevision(systems.nUdfRevision) : CString(u"UDF");
    if (systems.bIso9660) {
        if (!str.IsEmpty())
            str += u" and ";
        str += "ISO 9660";
        if (systems.bJoliet)
            str += systems.bRockRidge ? " with Joliet and Rock Ridge" : " with Joliet";
        else if (systems.bRockRidge)
            str += " with Rock Ridge";
    }
    return str;
}
