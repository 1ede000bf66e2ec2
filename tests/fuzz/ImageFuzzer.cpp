// The disc image reader from any image. The input is an image packed into
// its non-zero sectors (tests/fuzz/pack_image.py): chunks of a sector
// number (2 bytes, little-endian), a length (2 bytes) and that many bytes
// placed at the sector's start; the image ends where its furthest chunk
// does, and is zero elsewhere. For any image: nothing is read outside it,
// every tree it carries is read or refused as damaged, every tree is
// sealed in name order, and the files at the top of the tree Windows reads
// are read no further than their sizes.
#include "disc/DiscImage.h"
#include "native/ImageReader.h"
#include "Require.h"

#include <stddef.h>
#include <stdint.h>
#include <vector>

namespace {

const size_t kSector = 2048;
// Images up to 4 MiB: those of the corpus and room to grow.
const size_t kMaxSectors = 2048;

class CMemoryBytes : public CImageBytes {
public:
    explicit CMemoryBytes(const std::vector<BYTE>& image) : m_image(image) {}

    bool ReadImage(uint64_t nOffset, BYTE* pBuffer, size_t nBytes) override
    {
        if (nOffset > m_image.size() || nBytes > m_image.size() - nOffset)
            return false;
        for (size_t i = 0; i < nBytes; ++i)
            pBuffer[i] = m_image[size_t(nOffset) + i];
        return true;
    }

private:
    const std::vector<BYTE>& m_image;
};

std::vector<BYTE> UnpackImage(const uint8_t* pData, size_t nSize)
{
    std::vector<BYTE> image;
    for (size_t i = 0; i + 4 <= nSize;) {
        size_t iSector = (pData[i] | pData[i + 1] << 8) % kMaxSectors;
        size_t nLength = pData[i + 2] | pData[i + 3] << 8;
        i += 4;
        if (nLength > nSize - i)
            nLength = nSize - i;
        size_t nEnd = iSector * kSector + nLength;
        if (image.size() < nEnd)
            image.resize(nEnd);
        for (size_t j = 0; j < nLength; ++j)
            image[iSector * kSector + j] = pData[i + j];
        i += nLength;
    }
    return image;
}

bool IsSealed(const CDiscTree& disc)
{
    bool bSealed = true;
    CArray<const CDiscNode*> aPending;
    aPending.Add(disc.GetRoot());
    while (!aPending.IsEmpty() && bSealed) {
        const CDiscNode* pFolder = aPending.RemoveLast();
        for (INT_PTR i = 0; i < pFolder->aChildren.GetSize(); ++i) {
            const CDiscNode* pChild = pFolder->aChildren[i];
            bSealed = bSealed && pChild->pParent == pFolder && (pChild->bFolder ? pChild->nSize == 0 : true) &&
                      (i == 0 || disc.FindChild(pFolder, pChild->strName) != nullptr);
            if (pChild->bFolder)
                aPending.Add(pChild);
        }
    }
    return bSealed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    std::vector<BYTE> image = UnpackImage(pData, nSize);
    CMemoryBytes bytes(image);
    CImageReader reader(bytes, image.size());
    if (reader.Open() != kImageReadable)
        return 0;
    const CImageSystems& systems = reader.GetSystems();
    Require(systems.bIso9660 || systems.bUdf, "a readable image carries ISO 9660 or UDF");
    Require(systems.nVolumeBytes <= image.size(), "the volume lies in the image");

    const bool abCarried[] = {systems.bUdf, systems.bIso9660 && systems.bJoliet, systems.bIso9660,
                              systems.bIso9660 && systems.bRockRidge};
    for (int tree = kTreeUdf; tree <= kTreeRockRidge; ++tree) {
        if (!abCarried[tree])
            continue;
        CDiscTree disc;
        CString strProblem;
        bool bRead = reader.ReadTree(ImageTree(tree), disc, strProblem);
        Require(bRead == strProblem.IsEmpty(), "a tree is read, or refused with a reason");
        Require(IsSealed(disc), "the tree is sealed");
        if (!bRead || ImageTree(tree) != ChooseWindowsTree(systems))
            continue;
        const CDiscNode* pRoot = disc.GetRoot();
        for (INT_PTR i = 0; i < pRoot->aChildren.GetSize() && i < 8; ++i) {
            const CDiscNode* pFile = pRoot->aChildren[i];
            if (pFile->bFolder)
                continue;
            BYTE buffer[256];
            for (uint64_t nOffset : {uint64_t(0), uint64_t(70000)}) {
                size_t nRead = 0;
                uint64_t nFileSize = 0;
                if (reader.ReadPart(pFile, nOffset, buffer, sizeof(buffer), nRead, nFileSize) == 0)
                    Require(nRead <= sizeof(buffer) && (nRead == 0 || nOffset + nRead <= nFileSize),
                            "no more than the file is read");
            }
        }
    }
    CString strRockRidge, strIso9660;
    if (reader.FindShortenedName(strRockRidge, strIso9660))
        Require(!strRockRidge.IsEmpty() && strRockRidge != strIso9660, "a shortened name differs");
    return 0;
}
