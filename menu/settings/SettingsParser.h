#pragma once
#include "CStringArray.h"

#include "SettingsText.h"

// The settings as the menu reads them from the bytes of the settings file
// (SplitSettings, then TakeSettings). Returns false, and changes none of
// the outputs, when memory runs out.
bool ParseSettings(const BYTE* pBytes, size_t nBytes, CString& strLanguage, CString& strViewerType,
                   CStringArray& astrDocuments);

// The settings as the menu reads them from the tokens as written, which it
// takes: the language and the viewer type lower-cased (A to Z only), every
// document entry kept exactly as written. A token that the file lacks
// leaves the caller's value as it was.
void TakeSettings(CSettingsText& settings, CString& strLanguage, CString& strViewerType,
                  CStringArray& astrDocuments);
