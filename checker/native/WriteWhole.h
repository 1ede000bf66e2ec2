#pragma once
#include "WinTypes.h"

#include <errno.h>
#include <stddef.h>
#include <sys/types.h>
#include <unistd.h>

// Writes the nBytes at pBytes to fd whole, as every write of the native
// checker does: write may take fewer bytes than it was given (a pipe, a
// signal after part of them), and is called again where a signal
// interrupted it before it wrote anything (EINTR). Returns 0, the errno of
// the call that failed, or EIO when a call took nothing.
inline DWORD WriteWhole(int fd, const char* pBytes, size_t nBytes)
{
    while (nBytes > 0) {
        ssize_t nWritten = write(fd, pBytes, nBytes);
        if (nWritten < 0 && errno == EINTR)
            continue;
        if (nWritten <= 0)
            return nWritten < 0 ? DWORD(errno) : DWORD(EIO);
        pBytes += nWritten;
        nBytes -= size_t(nWritten);
    }
    return 0;
}
