#pragma once
#include "CStringArray.h"

// Reads the whole settings file at strPath into a new block of memory that
// the caller releases with free(): as many bytes as its length was when
// first seen, and nBytes tells how many were read. Returns null
// when the file cannot be read as a whole: it is missing or locked, it holds
// 2 GB or more, or the memory for it cannot be had.
BYTE* ReadSettingsBytes(const CString& strPath, size_t& nBytes);

// Reads the settings file at strPath (ReadSettingsBytes) and parses it
// (ParseSettings). Returns false, and changes none of the outputs, when the
// file cannot be read as a whole.
bool ReadSettingsFile(const CString& strPath, CString& strLanguage, CString& strViewerType,
                      CStringArray& astrDocuments);
