#pragma once
#include "Launch.h"
#include "Viewer.h"

// Viewers of PDF documents, ordinary (".pdf") and branded (".kvpdf").

// The branded reader from the Viewer folder, for documents below Data. It
// takes both PDF kinds; any other document opens through its association.
class CKorvaneReader : public CViewer {
public:
    DWORD Open(CString strDocument) override;
};

// The branded reader, for documents below the Viewer folder, whatever their type.
class CKorvaneReaderWithContainer : public CViewer {
public:
    DWORD Open(CString strDocument) override;
};

// The Foxit-based reader from the Viewer folder, for branded documents only;
// everything else, ordinary PDF documents included, opens through its association.
class CFoxitReader : public CViewer {
public:
    DWORD Open(CString strDocument) override;
};

bool IsBrandedPdf(const CString& strDocument);
bool IsPdf(const CString& strDocument);

// The texts of each start, from the module directory, the language token and
// the document path.
CLaunch GetKorvaneReaderLaunch(CString strModuleDir, CString strLanguage, CString strDocument);
CLaunch GetKorvaneReaderWithContainerLaunch(CString strModuleDir, CString strLanguage, CString strDocument);
CLaunch GetFoxitReaderLaunch(CString strModuleDir, CString strDocument);

// The Foxit-based reader's language value for a language token.
const char16_t* GetFoxitLanguageId(const CString& strLanguage);
// Writes that value where the reader looks for it.
void SetFoxitLanguage(CString strLanguage);
