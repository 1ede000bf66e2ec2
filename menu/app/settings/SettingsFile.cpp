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

    // Exactly the length first seen: a file that grew meanwhile is cut there.
    // The parser ends the text at the first zero byte or after the bytes read.
    // An empty file still gets a block, as a block of none may come back null.
    BYTE* pBytes = static_cast<BYTE*>(malloc(nLength != 0 ? size_t(nLength) : 1));
    if (pBytes == nullptr)
        return nullptr;
    DWORD nRead = 0;
    if (file.Read(pBytes, DWORD(nLength), nRead) != 0) {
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
