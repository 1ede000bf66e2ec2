#pragma once
#include "disc/DiscTree.h"
#include "disc/ImageSystems.h"

#include "COwnedArray.h"

// The ISO 9660 file system of a disc image, with its Joliet and Rock Ridge
// names, read through libarchive over the image's bytes: one pass over the
// image for each tree read or file part asked for.

struct CFileHead;

class CIsoImageReader {
public:
    // The bytes, nImageBytes of them, must outlive the reader.
    CIsoImageReader(CImageBytes& bytes, uint64_t nImageBytes);
    ~CIsoImageReader();

    // Adds the tree of the names asked for to disc; false, with strProblem,
    // when it cannot be read whole. With bKeepHeads the files at its top keep
    // their first bytes, since libarchive reads a file's data only on the
    // pass that meets it.
    bool ReadTree(ImageTree tree, bool bKeepHeads, CDiscTree& disc, CString& strProblem);
    // CDiscImage::FindShortenedName, of an image with Rock Ridge names.
    bool FindShortenedName(CString& strRockRidge, CString& strIso9660);
    // CDiscImage::ReadPart of the file at strPath ("/" between names) in the
    // tree of the names asked for: from the kept first bytes when they hold
    // the part.
    DWORD ReadPart(ImageTree tree, const CString& strPath, uint64_t nOffset, BYTE* pBuffer, size_t nBytes,
                  size_t& nRead, uint64_t& nFileSize);

private:
    CIsoImageReader(const CIsoImageReader&) = delete;
    CIsoImageReader& operator=(const CIsoImageReader&) = delete;

    CImageBytes& m_bytes;
    uint64_t m_nImageBytes;
    COwnedArray<CFileHead> m_heads;  // the first bytes of the files at the top of the tree read with bKeepHeads
};
