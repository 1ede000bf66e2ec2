#include "SettingsFile.h"

#include "CFile.h"
#include "SettingsParser.h"
#include "SettingsText.h"

bool ReadSettingsBytes(const CString& strPath, CArray<BYTE>& bytes)
{
    CFile file;
    unsigned long long nLength = 0;
    if (file.Open(strPath) != 0 || file.GetLength(nLength) != 0 || nLength > kMaxSettingsLength)
        return false;

    // Exactly the length first seen: a file that grew meanwhile is cut there.
    // The parser ends the text at the first zero byte or after the bytes read.
    // An empty file still gets a block, so that the bytes are never null.
    DWORD nRead = 0;
    if (!bytes.SetSize(nLength != 0 ? INT_PTR(nLength) : 1) || file.Read(bytes.GetData(), DWORD(nLength), nRead) != 0)
        return false;
    bytes.Truncate(INT_PTR(nRead));
    return true;
}

bool ReadSettingsFile(const CString& strPath, CString& strLanguage, CString& strViewerType,
                      CStringArray& astrDocuments)
{
    CArray<BYTE> bytes;
    return ReadSettingsBytes(strPath, bytes) &&
           ParseSettings(bytes.GetData(), size_t(bytes.GetSize()), strLanguage, strViewerType, astrDocuments);
}
