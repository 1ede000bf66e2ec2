#pragma once
#include "CStringArray.h"

// The settings as the bytes of the settings file give them: UTF-8 text up to
// the first zero byte, split at ";" with empty tokens dropped. The first token
// is the language, the second the viewer type (both lower-cased, A to Z only),
// and every later one a document entry, kept exactly as written.
// Returns false, and changes none of the outputs, when memory runs out.
bool ParseSettings(const BYTE* pBytes, size_t nBytes, CString& strLanguage, CString& strViewerType,
                   CStringArray& astrDocuments);
