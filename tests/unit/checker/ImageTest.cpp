// A disc image as Windows reads it: a table of images laid out in memory,
// each with the file systems its volume descriptors tell and the tree
// Windows reads; a table of UDF and Joliet trees of a bridge image, each
// with the first difference named; the findings of an image's systems.
#include "disc/ImageSystems.h"
#include "findings/ImageFindings.h"
#include "TestText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const size_t kSector = 2048;

class CImage : public CImageBytes {
public:
    explicit CImage(size_t nSectors) : m_bytes(nSectors * kSector, '\0') {}

    bool ReadImage(uint64_t nOffset, BYTE* pBuffer, size_t nBytes) override
    {
        if (nOffset > m_bytes.size() || nBytes > m_bytes.size() - nOffset)
            return false;
        m_bytes.copy(reinterpret_cast<char*>(pBuffer), nBytes, size_t(nOffset));
        return true;
    }

    void Put(size_t iSector, size_t iAt, const std::string& strBytes)
    {
        m_bytes.replace(iSector * kSector + iAt, strBytes.size(), strBytes);
    }
    void PutWord(size_t iSector, size_t iAt, uint32_t n, int nBytes)
    {
        for (int i = 0; i < nBytes; ++i)
            m_bytes[iSector * kSector + iAt + i] = char((n >> (8 * i)) & 0xFF);
    }
    // An ISO 9660 volume descriptor of the type, its volume nBlocks long,
    // with its root folder's record pointing at sector 20.
    void PutIsoDescriptor(size_t iSector, int nType, uint32_t nBlocks, const std::string& strEscapes = "")
    {
        Put(iSector, 0, std::string(1, char(nType)) + "CD001\x01");
        PutWord(iSector, 80, nBlocks, 4);
        Put(iSector, 88, strEscapes);
        PutWord(iSector, 128, 2048, 2);
        PutWord(iSector, 156 + 2, 20, 4);
    }
    // The root's "." record, its system use area starting with the SUSP indicator.
    void PutRockRidgeRoot() { Put(20, 0, std::string("\x2A", 1) + std::string(31, '\0') + std::string("\x01\0SP\x07\x01\xBE\xEF\0", 10)); }
    // The UDF recognition sequence at iSector, the anchor at 256 and a main
    // sequence at 260 whose logical volume descriptor has the revision.
    void PutUdf(size_t iSector, uint16_t nRevision)
    {
        Put(iSector, 0, std::string("\0BEA01\x01", 7));
        Put(iSector + 1, 0, std::string("\0NSR02\x01", 7));
        Put(iSector + 2, 0, std::string("\0TEA01\x01", 7));
        PutWord(256, 0, 2, 2);
        PutWord(256, 16, 4 * kSector, 4);
        PutWord(256, 20, 260, 4);
        PutWord(261, 0, 6, 2);
        Put(261, 217, "*OSTA UDF Compliant");
        PutWord(261, 240, nRevision, 2);
    }
    void Truncate(size_t nBytes) { m_bytes.resize(nBytes); }
    uint64_t GetSize() const { return m_bytes.size(); }

private:
    std::string m_bytes;
};

struct CSystemsCase {
    const char* pszName;
    void (*pfnLayOut)(CImage& image);
    ImageFault fault;
    const char16_t* pszSystems;
    ImageTree tree;
};

TEST(ImageSystems, VolumeDescriptorsTellWhatWindowsReads)
{
    const CSystemsCase aCases[] = {
        {"empty", [](CImage& image) { image.Truncate(0); }, kImageEmpty, u"", kTreeUdf},
        {"zeros", [](CImage&) {}, kImageUnknown, u"", kTreeUdf},
        {"too short for descriptors", [](CImage& image) { image.Truncate(16 * kSector + 100); }, kImageUnknown, u"",
         kTreeUdf},
        {"plain ISO 9660",
         [](CImage& image) {
             image.PutIsoDescriptor(16, 1, 300);
             image.Put(17, 0, "\xFF" "CD001\x01");
         },
         kImageReadable, u"ISO 9660", kTreeIso9660},
        {"Joliet and Rock Ridge",
         [](CImage& image) {
             image.PutIsoDescriptor(16, 1, 300);
             image.PutIsoDescriptor(17, 2, 300, "%/E");
             image.Put(18, 0, "\xFF" "CD001\x01");
             image.PutRockRidgeRoot();
         },
         kImageReadable, u"ISO 9660 with Joliet and Rock Ridge", kTreeJoliet},
        {"a supplementary descriptor that is no Joliet",
         [](CImage& image) {
             image.PutIsoDescriptor(16, 1, 300);
             image.PutIsoDescriptor(17, 2, 300, "%/F");
         },
         kImageReadable, u"ISO 9660", kTreeIso9660},
        {"cut short",
         [](CImage& image) {
             image.PutIsoDescriptor(16, 1, 301);
             image.PutIsoDescriptor(17, 2, 301, "%/@");
         },
         kImageCutShort, u"ISO 9660 with Joliet", kTreeJoliet},
        {"UDF bridge",
         [](CImage& image) {
             image.PutIsoDescriptor(16, 1, 300);
             image.PutIsoDescriptor(17, 2, 300, "%/E");
             image.Put(18, 0, "\xFF" "CD001\x01");
             image.PutUdf(19, 0x0102);
         },
         kImageReadable, u"UDF 1.02 and ISO 9660 with Joliet", kTreeUdf},
        {"UDF alone, 2.50", [](CImage& image) { image.PutUdf(16, 0x0250); }, kImageReadable, u"UDF 2.50", kTreeUdf},
        {"UDF without its anchor",
         [](CImage& image) {
             image.PutUdf(16, 0x0201);
             image.PutWord(256, 0, 0, 2);
         },
         kImageReadable, u"UDF", kTreeUdf},
    };
    for (const CSystemsCase& row : aCases) {
        CImage image(300);
        row.pfnLayOut(image);
        CImageSystems systems;
        EXPECT_EQ(ReadImageSystems(image, image.GetSize(), systems), row.fault) << row.pszName;
        EXPECT_EQ(DescribeImageSystems(systems), CString(row.pszSystems)) << row.pszName;
        if (row.fault == kImageReadable || row.fault == kImageCutShort) {
            EXPECT_EQ(ChooseWindowsTree(systems), row.tree) << row.pszName;
        }
    }
}

struct CTreesCase {
    const char* pszName;
    std::vector<std::pair<const char16_t*, uint64_t>> aUdf;  // files by path, "\" between names
    std::vector<std::pair<const char16_t*, uint64_t>> aJoliet;
    const char16_t* pszDifference;  // in the finding's message; null for none
};

bool Contains(const CString& str, const char16_t* pszPhrase)
{
    return std::u16string(str.GetString(), size_t(str.GetLength())).find(pszPhrase) != std::u16string::npos;
}

std::string Describe(const CString& str)
{
    return DescribeText(str.GetString(), str.GetLength());
}

void FillTree(CDiscTree& tree, const std::vector<std::pair<const char16_t*, uint64_t>>& aFiles)
{
    for (const auto& file : aFiles)
        tree.AddFile(file.first, file.second);
    tree.Seal();
}

CImageSystems GetBridgeSystems(uint16_t nUdfRevision)
{
    return CImageSystems{1 << 20, true, true, false, true, nUdfRevision, 1 << 20};
}

TEST(ImageFindings, FirstDifferenceOfABridgeImagesTreesNamed)
{
    const CTreesCase aCases[] = {
        {"the same", {{u"Pagemere.exe", 9}, {u"Data\\a.pdf", 3}}, {{u"Data\\a.pdf", 3}, {u"Pagemere.exe", 9}}, nullptr},
        {"a file left out of Joliet", {{u"Data\\a.pdf", 3}, {u"Data\\b.pdf", 3}}, {{u"Data\\b.pdf", 3}},
         u"\"Data\\a.pdf\" is only in the UDF tree"},
        {"a name changed in Joliet", {{u"Data\\Price list.pdf", 3}}, {{u"Data\\Price_list.pdf", 3}},
         u"\"Data\\Price list.pdf\" is only in the UDF tree"},
        {"letter case", {{u"Data\\a.pdf", 3}}, {{u"Data\\A.pdf", 3}}, u"\"Data\\A.pdf\" is only in the Joliet tree"},
        {"sizes", {{u"Data\\Каталог\\b.pdf", 3}}, {{u"Data\\Каталог\\b.pdf", 4}},
         u"\"Data\\Каталог\\b.pdf\" has 3 bytes in the UDF tree, 4 in the Joliet tree"},
        {"folder and file", {{u"Data\\x\\a.pdf", 3}}, {{u"Data\\x", 0}},
         u"\"Data\\x\" is a folder in the UDF tree, a file in the Joliet tree"},
        {"the first in name order, at any depth",
         {{u"A\\b\\1.pdf", 1}, {u"A\\c\\1.pdf", 1}, {u"B\\1.pdf", 1}},
         {{u"A\\b\\1.pdf", 1}, {u"A\\c\\1.pdf", 2}, {u"B\\2.pdf", 1}},
         u"\"A\\c\\1.pdf\" has 1 bytes in the UDF tree, 2 in the Joliet tree"},
    };
    for (const CTreesCase& row : aCases) {
        CDiscTree udf, joliet;
        FillTree(udf, row.aUdf);
        FillTree(joliet, row.aJoliet);
        CDiscReport report;
        FindImageFaults(udf, CImageInput{GetBridgeSystems(0x0201), &joliet, CString(), CString()}, report);
        if (row.pszDifference == nullptr) {
            EXPECT_EQ(report.findings.GetSize(), 0) << row.pszName;
            continue;
        }
        ASSERT_EQ(report.findings.GetSize(), 1) << row.pszName;
        EXPECT_EQ(CString(report.findings[0].pszCode), CString(u"image-trees-differ")) << row.pszName;
        EXPECT_TRUE(Contains(report.findings[0].strMessage, row.pszDifference))
            << row.pszName << ": " << Describe(report.findings[0].strMessage);
    }
}

TEST(ImageFindings, ShortNamesAndUdfRevisions)
{
    struct CCase {
        const char* pszName;
        CImageSystems systems;
        const char16_t* pszRockRidge;
        const char16_t* pszIso9660;
        std::vector<std::string> astrExpected;  // "severity code"
        const char16_t* pszPhrase;
    };
    const CCase aCases[] = {
        {"plain ISO 9660", {1 << 20, true, false, false, false, 0, 1 << 20}, u"", u"", {"error image-names-cut"},
         u"make the image with Joliet names (-J)"},
        {"Rock Ridge tells the name", {1 << 20, true, false, true, false, 0, 1 << 20}, u"Price list.pdf",
         u"PRICE_LI.PDF", {"error image-names-cut"}, u"(\"Price list.pdf\" of the disc folder is \"PRICE_LI.PDF\" there)"},
        {"Joliet", {1 << 20, true, true, true, false, 0, 1 << 20}, u"", u"", {}, nullptr},
        {"UDF 2.01", GetBridgeSystems(0x0201), u"", u"", {}, nullptr},
        {"UDF 2.50 with Joliet", GetBridgeSystems(0x0250), u"", u"", {"warning image-udf-too-new"},
         u"UDF revision is 2.50, above the 2.01 that Windows XP reads, so XP shows its Joliet tree instead"},
        {"UDF 2.60 alone", {1 << 20, false, false, false, true, 0x0260, 0}, u"", u"", {"warning image-udf-too-new"},
         u"so XP shows nothing of it"},
    };
    for (const CCase& row : aCases) {
        CDiscTree disc;
        disc.Seal();
        CDiscReport report;
        FindImageFaults(disc, CImageInput{row.systems, nullptr, row.pszRockRidge, row.pszIso9660}, report);
        std::vector<std::string> astrFound;
        for (INT_PTR i = 0; i < report.findings.GetSize(); ++i) {
            std::string strCode;
            for (const char16_t* p = report.findings[i].pszCode; *p != 0; ++p)
                strCode += char(*p);
            astrFound.push_back(std::string(report.findings[i].severity == kError ? "error " : "warning ") + strCode);
        }
        EXPECT_EQ(astrFound, row.astrExpected) << row.pszName;
        if (row.pszPhrase != nullptr && !astrFound.empty()) {
            EXPECT_TRUE(Contains(report.findings[0].strMessage, row.pszPhrase))
                << row.pszName << ": " << Describe(report.findings[0].strMessage);
        }
    }
}

}  // namespace
