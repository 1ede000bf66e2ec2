#pragma once
#include "CStringArray.h"

// The settings as the menu reads them from the bytes of the settings file
// (SplitSettings): the language and the viewer type lower-cased (A to Z
// only), every document entry kept exactly as written.
// Returns false, and changes none of the outputs, when memory runs out.
bool ParseSettings(const BYTE* pBytes, size_t nBytes, CString& strLanguage, CString& strViewerType,
                   CStringArray& astrDocuments);
