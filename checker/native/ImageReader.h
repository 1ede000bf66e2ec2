#pragma once
#include "disc/DiscImage.h"

#include "COwnedArray.h"

// The disc image reader of the native checker, over the image's bytes:
// UDF through libudfread, ISO 9660, Joliet and Rock Ridge through libarchive.
// It reads the volume descriptors, the folders and, of the files at the
// top of the tree Windows reads, their first bytes; never the documents.

struct udfread;
struct CFileHead;

class CImageReader : public CDiscImage {
public:
    // The bytes, nImageBytes of them, must outlive the reader.
    CImageReader(CImageBytes& bytes, uint64_t nImageBytes);
    ~CImageReader() override;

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

    bool ReadUdfTree(CDiscTree& disc, CString& strProblem);
    bool ReadIsoTree(ImageTree tree, CDiscTree& disc, CString& strProblem);
    bool OpenUdf(CString& strProblem);
    bool ReadUdfPart(const CString& strPath, uint64_t nOffset, BYTE* pBuffer, size_t nBytes, size_t& nRead,
                     uint64_t& nFileSize);
    bool ReadIsoPart(const CString& strPath, uint64_t nOffset, BYTE* pBuffer, size_t nBytes, size_t& nRead,
                     uint64_t& nFileSize);

    CImageBytes& m_bytes;
    CImageSystems m_systems;
    udfread* m_pUdf;                  // opened on first need
    COwnedArray<CFileHead> m_heads;   // the first bytes of the files at the top of the ISO tree read for Windows
};
