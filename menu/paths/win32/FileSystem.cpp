// The path helpers that ask the system.
#include "paths/FileSystem.h"

#include <windows.h>

CString GetModulePath()
{
    // Start with room for the longest ordinary path and grow until the whole
    // path fits: a cut-off path would name some other settings file.
    CString strPath;
    for (DWORD nSize = MAX_PATH + 1;; nSize *= 2) {
        char16_t* pBuffer = strPath.GetBuffer(int(nSize));
        if (pBuffer == nullptr)
            return CString();
        DWORD nLength = GetModuleFileNameW(nullptr, reinterpret_cast<LPWSTR>(pBuffer), nSize);
        if (nLength == 0)
            return CString();
        // A path that does not fit fills the whole buffer (and on XP leaves
        // it without a terminating zero).
        if (nLength < nSize) {
            strPath.ReleaseBuffer(int(nLength));
            return strPath;
        }
        if (nSize >= 0x8000)
            return CString();
    }
}

BOOL FileExists(CString strPath)
{
    WIN32_FIND_DATAW fd;
    HANDLE hFind = FindFirstFileW(reinterpret_cast<LPCWSTR>(strPath.GetString()), &fd);
    if (hFind == INVALID_HANDLE_VALUE)
        return FALSE;
    FindClose(hFind);
    return TRUE;
}
