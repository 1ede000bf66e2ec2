#pragma once
#include "disc/DiscTree.h"
#include "disc/ImageSystems.h"

// The UDF file system of a disc image, read through libudfread over the
// image's bytes: its tree, and parts of its files found by their path.

struct udfread;

class CUdfImageReader {
public:
    // The bytes, nImageBytes of them, must outlive the reader.
    CUdfImageReader(CImageBytes& bytes, uint64_t nImageBytes);
    ~CUdfImageReader();

    // Adds the UDF tree to disc; false, with strProblem, when it cannot be
    // read whole.
    bool ReadTree(CDiscTree& disc, CString& strProblem);
    // CDiscImage::ReadPart of the file at strPath ("/" between names).
    DWORD ReadPart(const CString& strPath, uint64_t nOffset, BYTE* pBuffer, size_t nBytes, size_t& nRead,
                  uint64_t& nFileSize);

private:
    CUdfImageReader(const CUdfImageReader&) = delete;
    CUdfImageReader& operator=(const CUdfImageReader&) = delete;

    bool Open(CString& strProblem);

    CImageBytes& m_bytes;
    uint64_t m_nImageBytes;
    udfread* m_pUdf;  // opened on first need
};
