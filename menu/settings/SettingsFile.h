#pragma once
#include "CArray.h"
#include "CStringArray.h"

// Reads the whole settings file at strPath into bytes: as many bytes as its
// length was when first seen, fewer when fewer could be read. Returns false
// when the file cannot be read as a whole: it is missing or locked, it holds
// 2 GB or more, or the memory for it cannot be had.
bool ReadSettingsBytes(const CString& strPath, CArray<BYTE>& bytes);

// Reads the settings file at strPath (ReadSettingsBytes) and parses it
// (ParseSettings). Returns false, and changes none of the outputs, when the
// file cannot be read as a whole.
bool ReadSettingsFile(const CString& strPath, CString& strLanguage, CString& strViewerType,
                      CStringArray& astrDocuments);
