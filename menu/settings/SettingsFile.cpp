#include "SettingsFile.h"

#include "CFile.h"
#include "SettingsParser.h"

DWORD ReadSettingsBytes(const CString& strPath, CArray<BYTE>& bytes)
{
    CFile file;
    unsigned long long nLength = 0;
    DWORD dwError = file.Open(strPath);
    if (dwError == 0)
        dwError = file.GetLength(nLength);
    if (dwError != 0)
        return dwError;
    return ReadSettingsWhole(nLength, bytes, [&file](BYTE* pBuffer, DWORD nCount, DWORD& nRead) {
        return file.Read(pBuffer, nCount, nRead);
    });
}

bool ReadSettingsFile(const CString& strPath, CString& strLanguage, CString& strViewerType,
                      CStringArray& astrDocuments)
{
    CArray<BYTE> bytes;
    return ReadSettingsBytes(strPath, bytes) == 0 &&
           ParseSettings(bytes.GetData(), size_t(bytes.GetSize()), strLanguage, strViewerType, astrDocuments);
}
