#pragma once
#include "disc/DiscImage.h"

#include "IsoImageReader.h"
#include "UdfImageReader.h"

// The disc image reader of the native checker, over the image's bytes:
// UDF through libudfread (CUdfImageReader), ISO 9660, Joliet and Rock Ridge
// through libarchive (CIsoImageReader). It reads the volume descriptors, the
// folders and, of the files at the top of the tree Windows reads, their
// first bytes; never the documents.
//
// A file that cannot be read has the code Windows gives when it reads the
// mounted image: ERROR_FILE_NOT_FOUND for a name the image lacks, and
// ERROR_READ_FAULT ("The system cannot read from the specified device") for
// data that the image's file system or the image file fails to give, as for
// a damaged disc; the libraries keep no code of their own.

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
    DWORD ReadPart(const CDiscNode* pFile, uint64_t nOffset, BYTE* pBuffer, size_t nBytes, size_t& nRead,
                  uint64_t& nFileSize) override;

private:
    CImageReader(const CImageReader&) = delete;
    CImageReader& operator=(const CImageReader&) = delete;

    CImageBytes& m_bytes;
    CImageSystems m_systems;
    CUdfImageReader m_udf;
    CIsoImageReader m_iso;
};
