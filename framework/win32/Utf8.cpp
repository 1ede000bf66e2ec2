#include "../Utf8.h"

#include <windows.h>

bool ConvertUtf8ToUtf16(const char* pBytes, int nBytes, CString& str)
{
    if (nBytes <= 0) {
        str.Empty();
        return true;
    }
    // UTF-8 never yields more UTF-16 units than it has bytes, so one
    // conversion into a buffer of that size always fits.
    CString strResult;
    char16_t* pBuffer = strResult.GetBuffer(nBytes);
    if (pBuffer == nullptr)
        return false;
    int nUnits = MultiByteToWideChar(CP_UTF8, 0, pBytes, nBytes, reinterpret_cast<LPWSTR>(pBuffer), nBytes);
    if (nUnits <= 0)
        return false;
    strResult.ReleaseBuffer(nUnits);
    str.Swap(strResult);
    return true;
}
