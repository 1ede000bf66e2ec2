#include "SettingsFile.h"

#include "CFile.h"
#include "SettingsParser.h"

#include <stdlib.h>

namespace {

// Lengths from here on are 32-bit signed counts.
const unsigned long long kMaxSettingsLength = 0x7FFFFFFF;

}  // namespace

bool ReadSettingsFile(const CString& strPath, CString& strLanguage, CString& strViewerType,
                      CStringArray& astrDocuments)
{
    CFile file;
    unsigned long long nLength = 0;
    if (file.Open(strPath, CFile::modeRead) != 0 || file.GetLength(nLength) != 0 || nLength > kMaxSettingsLength)
        return false;

    // Exactly the length first seen: a file that grew meanwhile is cut there.
    // The parser ends the text at the first zero byte or after the bytes read.
    // An empty file still gets a block, as a block of none may come back null.
    BYTE* pBytes = static_cast<BYTE*>(malloc(nLength != 0 ? size_t(nLength) : 1));
    if (pBytes == nullptr)
        return false;
    DWORD nRead = 0;
    bool bParsed = file.Read(pBytes, DWORD(nLength), nRead) == 0;
    file.Close();
    if (bParsed)
        bParsed = ParseSettings(pBytes, nRead, strLanguage, strViewerType, astrDocuments);
    free(pBytes);
    return bParsed;
}
