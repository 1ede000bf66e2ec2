#pragma once
#include <windows.h>

#include <stddef.h>

// Every write of the checker on Windows goes through WriteWhole: WriteFile
// to a pipe may take fewer bytes than it was given and still succeed
// (WriteFile's Remarks: a non-blocking byte-mode pipe without room for all
// of them), and WriteConsoleW may take fewer characters. Windows has no
// interrupted call to retry.

// Calls write(p, nAsked, nWritten) until all nLength units at p are written,
// each call given at most what a DWORD counts. Returns 0, the system's error
// code of the call that failed, or ERROR_WRITE_FAULT when a call took nothing.
template <typename T, typename WRITE>
DWORD WriteWhole(const T* p, size_t nLength, WRITE write)
{
    const size_t kMaxAsked = 0x40000000;
    while (nLength > 0) {
        DWORD nWritten = 0;
        if (!write(p, DWORD(nLength < kMaxAsked ? nLength : kMaxAsked), nWritten))
            return GetLastError();
        if (nWritten == 0)
            return ERROR_WRITE_FAULT;
        p += nWritten;
        nLength -= nWritten;
    }
    return 0;
}

// WriteWhole with WriteFile: the bytes to a file or a pipe.
inline DWORD WriteFileWhole(HANDLE hFile, const char* pBytes, size_t nBytes)
{
    return WriteWhole(pBytes, nBytes, [hFile](const char* p, DWORD nAsked, DWORD& nWritten) {
        return WriteFile(hFile, p, nAsked, &nWritten, nullptr) != 0;
    });
}
