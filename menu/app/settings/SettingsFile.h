#pragma once
#include "CStringArray.h"

// Reads the settings file at strPath and parses it (ParseSettings). Returns
// false, and changes none of the outputs, when the file cannot be read as a
// whole: it is missing or locked, it holds 2 GB or more, or the memory for it
// cannot be had.
bool ReadSettingsFile(const CString& strPath, CString& strLanguage, CString& strViewerType,
                      CStringArray& astrDocuments);
