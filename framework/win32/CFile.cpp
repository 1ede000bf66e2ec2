#include "../CFile.h"

#include <windows.h>

namespace {

HANDLE ToHandle(INT_PTR h)
{
    return reinterpret_cast<HANDLE>(h);
}

}  // namespace

DWORD CFile::Open(const CString& strPath)
{
    Close();
    // FILE_SHARE_READ: other readers (a search indexer, a backup program, a
    // second menu) neither keep this open from working nor are kept out by
    // it. A writer is still refused while the file is open, and a file that
    // is being written, or is held without sharing, cannot be opened here
    // (ERROR_SHARING_VIOLATION): nobody changes the file while it is read.
    HANDLE h = CreateFileW(reinterpret_cast<LPCWSTR>(strPath.GetString()), GENERIC_READ, FILE_SHARE_READ, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return GetLastError();
    m_hFile = reinterpret_cast<INT_PTR>(h);
    return 0;
}

DWORD CFile::GetLength(unsigned long long& nLength) const
{
    DWORD dwHigh = 0;
    DWORD dwLow = GetFileSize(ToHandle(m_hFile), &dwHigh);
    if (dwLow == INVALID_FILE_SIZE) {
        DWORD dwError = GetLastError();
        if (dwError != NO_ERROR)
            return dwError;
    }
    nLength = (static_cast<unsigned long long>(dwHigh) << 32) | dwLow;
    return 0;
}

DWORD CFile::Read(void* pBuffer, DWORD nCount, DWORD& nRead)
{
    nRead = 0;
    if (!ReadFile(ToHandle(m_hFile), pBuffer, nCount, &nRead, nullptr))
        return GetLastError();
    return 0;
}

void CFile::Close()
{
    if (m_hFile != -1) {
        CloseHandle(ToHandle(m_hFile));
        m_hFile = -1;
    }
}
