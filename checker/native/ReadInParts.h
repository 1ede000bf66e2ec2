#pragma once
#include "WinTypes.h"

#include <errno.h>
#include <stdint.h>
#include <sys/types.h>
#include <unistd.h>

// Fills the buffer from pBuffer + nRead up to nBytes with read(p, nLeft),
// which returns how many bytes it put at p, 0 at the end of the data, or less
// than 0 on failure: file systems, libraries and pipes may all give less than
// they were asked for. nRead grows by what was read. Returns false when a
// read failed; the end of the data is none.
template <typename READ>
bool ReadInParts(BYTE* pBuffer, size_t nBytes, size_t& nRead, READ read)
{
    while (nRead < nBytes) {
        auto nPart = read(pBuffer + nRead, nBytes - nRead);
        if (nPart < 0)
            return false;
        if (nPart == 0)
            break;
        nRead += size_t(nPart);
    }
    return true;
}

// pread, again where a signal interrupted it.
inline ssize_t ReadAt(int fd, BYTE* p, size_t nBytes, uint64_t nOffset)
{
    ssize_t nPart;
    do {
        nPart = pread(fd, p, nBytes, off_t(nOffset));
    } while (nPart < 0 && errno == EINTR);
    return nPart;
}
