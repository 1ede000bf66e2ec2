#pragma once
#include "CString.h"

// The viewer types that a settings file can name, in one table: the menu
// makes its viewer from it (CreateViewer), and the checker tests names and
// finds the documents' folder with it.

// The folders beside the menu and the programs in them that the viewers
// start, by the names that the menu's viewers, init's draft and the
// checker's findings use.
inline constexpr char16_t kDataFolder[] = u"Data";      // the documents, the presentation viewer and its installer
inline constexpr char16_t kViewerFolder[] = u"Viewer";  // the PDF readers, and the documents of pdfcont
inline constexpr char16_t kKorvaneReaderName[] = u"KorvaneReader.exe";  // in Viewer: the branded reader
inline constexpr char16_t kFoxitReaderName[] = u"FoxitReader.exe";      // in Viewer: the Foxit-based reader
inline constexpr char16_t kPresentationViewerName[] = u"PPTVIEW.EXE";  // in Data, or where the 2010 viewer is installed
inline constexpr char16_t kViewer2010InstallerName[] = u"PowerPointViewer.exe";  // in Data: the 2010 viewer's installer

// "<strModuleDir>\<pszFolder>\<strName>": a file in one of those folders,
// from the menu's folder.
CString GetPathInFolder(const CString& strModuleDir, const char16_t* pszFolder, const CString& strName);

enum ViewerTypeId {
    kViewerTypePdf,           // the branded reader, or the Foxit-based one without it
    kViewerTypePdfContainer,  // the branded reader, documents below Viewer
    kViewerTypePpt,           // the presentation viewer 2007
    kViewerTypePptx,          // the presentation viewer 2010, installed when missing
};

struct CViewerType {
    const char16_t* pszName;            // as the settings spell it, in lower case
    ViewerTypeId id;
    const char16_t* pszDocumentFolder;  // the folder beside the menu that entries are relative to
    bool bPresentations;                // its program shows presentations, else PDF documents
};

// The type that the name gives (any case of A to Z), or null for none.
const CViewerType* FindViewerType(const CString& strName);

// Every type's name in the table's order, pszBetween between two names and
// pszBeforeLast before the last: "pdf, pdfcont, ppt or pptx".
CString ListViewerTypeNames(const char16_t* pszBetween, const char16_t* pszBeforeLast);
