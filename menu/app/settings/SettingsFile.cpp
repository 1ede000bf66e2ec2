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

    // One byte more than the file holds, zeroed: the text always ends in a
    // zero byte, and a file that grew meanwhile is cut at the size first seen.
    BYTE* pBytes = static_cast<BYTE*>(calloc(size_t(nLength) + 1, 1));
    if (pBytes == nullptr)
        return false;
    DWORD nRead = 0;
    bool bParsed = file.Read(pBytes, DWORD(nLength) + 1, nRead) == 0;
    file.Close();
    if (bParsed)
        bParsed = ParseSettings(pBytes, nRead, strLanguage, strViewerType, astrDocuments);
    free(pBytes);
    return bParsed;
}
