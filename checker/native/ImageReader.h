#pragma once
#include "disc/DiscImage.h"

#include "IsoImageReader.h"
#include "UdfImageReader.h"

// The disc image reader of the native checker, over the image's bytes:
// UDF through libudfread (CUdfImageReader), ISO 9660, Joliet and Rock Ridge
// through libarchive (CIsoImageReader). It reads the volume descriptors, the
// folders and, of the files at the top of the tree Windows reads, their
// first bytes; never the documents.

class CImageReader : public CDiscImage {
public:
    // The bytes, nImageBytes of them, must outlive the reader.
    CImageReader(CImageBytes& bytes, uint64_t nImageBytes);

    // Reads the volume descriptors (ReadImageSystems); the rest asks for
    // kImageReadable first.
    ImageFault Open();

    const CImageSystems& GetSystems() const override { return m_systems; }
    bool ReadTree(ImageTree tree, CDiscTree& disc, CString& strProblem) override;
    bool FindShortenedName(CString& strRockRidge, CString& strIso9660) override;
    bool ReadPart(const CDiscNode* pFile, uint64_t nOffset, BYTE* pBuffer, size_t nBytes, size_t& nRead,
                  uint64_t& nFileSize) override;

private:
    CImageReader(const CImageReader&) = delete;
    CImageReader& operator=(const CImageReader&) = delete;

    CImageBytes& m_bytes;
    CImageSystems m_systems;
    CUdfImageReader m_udf;
    CIsoImageReader m_iso;
};
