#pragma once
#include "disc/ImageSystems.h"

// The bytes of an image file on this machine, read with pread. The file
// descriptor is the object's and closed with it.
class CImageFileBytes : public CImageBytes {
public:
    explicit CImageFileBytes(int fd) : m_fd(fd) {}
    ~CImageFileBytes();

    bool ReadImage(uint64_t nOffset, BYTE* pBuffer, size_t nBytes) override;

private:
    CImageFileBytes(const CImageFileBytes&) = delete;
    CImageFileBytes& operator=(const CImageFileBytes&) = delete;

    int m_fd;
};

// Opens the regular file at strPath for reading: fd gets its descriptor,
// nSize its size. Returns 0, or the errno of why it cannot be opened, EINVAL
// when it is no regular file (a FIFO or a device).
DWORD OpenImageFile(const CString& strPath, int& fd, uint64_t& nSize);
