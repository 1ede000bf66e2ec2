#pragma once
#include "CArray.h"
#include "CStringArray.h"
#include "SettingsText.h"

// Reads a settings file whose length was nLength when first seen whole into
// bytes, with read(pBuffer, nCount, nRead), which copies up to nCount bytes
// of the file from its start and returns 0 or the error code of the read.
// Every reader of a settings file reads it so, the menu's and the check's
// of a disc image. Returns 0, read's error code, ERROR_FILE_TOO_LARGE for
// 2 GB or more (Windows' code for a file larger than a limit), or
// ERROR_NOT_ENOUGH_MEMORY when the memory for it cannot be had.
template <typename READ>
DWORD ReadSettingsWhole(unsigned long long nLength, CArray<BYTE>& bytes, READ read)
{
    if (nLength > kMaxSettingsLength)
        return ERROR_FILE_TOO_LARGE;
    // Exactly the length first seen: a file that grew meanwhile is cut there.
    // The parser ends the text at the first zero byte or after the bytes read.
    // An empty file still gets a block, so that the bytes are never null.
    if (!bytes.SetSize(nLength != 0 ? INT_PTR(nLength) : 1))
        return ERROR_NOT_ENOUGH_MEMORY;
    DWORD nRead = 0;
    DWORD dwError = read(bytes.GetData(), DWORD(nLength), nRead);
    if (dwError == 0)
        bytes.Truncate(INT_PTR(nRead));
    return dwError;
}

// Reads the whole settings file at strPath into bytes (ReadSettingsWhole):
// as many bytes as its length was when first seen, fewer when fewer could be
// read. Returns 0, or the error code of why the file cannot be read as a
// whole: it is missing or locked (the system's code), it holds 2 GB or more,
// or the memory for it cannot be had.
DWORD ReadSettingsBytes(const CString& strPath, CArray<BYTE>& bytes);

// Reads the settings file at strPath (ReadSettingsBytes) and parses it
// (ParseSettings). Returns false, and changes none of the outputs, when the
// file cannot be read as a whole.
bool ReadSettingsFile(const CString& strPath, CString& strLanguage, CString& strViewerType,
                      CStringArray& astrDocuments);
