#include "SettingsFile.h"

#include "CFile.h"
#include "SettingsParser.h"

#include <stdlib.h>

namespace {

// Lengths from here on are 32-bit signed counts.
const unsigned long long kMaxSettingsLength = 0x7FFFFFFF;

}  // namespace

BYTE* ReadSettingsBytes(const CString& strPath, size_t& nBytes)
{
    CFile file;
    unsigned long long nLength = 0;
    if (file.Open(strPath, CFile::modeRead) != 0 || file.GetLength(nLength) != 0 || nLength > kMaxSettingsLength)
        return nullptr;

    // One byte more than the file holds, zeroed: the text always ends in a
    // zero byte, and a file that grew meanwhile is cut at the size first seen.
    BYTE* pBytes = static_cast<BYTE*>(calloc(size_t(nLength) + 1, 1));
    if (pBytes == nullptr)
        return nullptr;
    DWORD nRead = 0;
    if (file.Read(pBytes, DWORD(nLength) + 1, nRead) != 0) {
        free(pBytes);
        return nullptr;
    }
    nBytes = nRead;
    return pBytes;
}

bool ReadSettingsFile(const CString& strPath, CString& strLanguage, CString& strViewerType,
                      CStringArray& astrDocuments)
{
    size_t nBytes = 0;
    BYTE* pBytes = ReadSettingsBytes(strPath, nBytes);
    if (pBytes == nullptr)
        return false;
    bool bParsed = ParseSettings(pBytes, nBytes, strLanguage, strViewerType, astrDocuments);
    free(pBytes);
    return bParsed;
}
