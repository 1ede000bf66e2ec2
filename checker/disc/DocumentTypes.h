#pragma once
#include "CString.h"

// Which files on a disc are documents, which of them a viewer type shows
// with its own program, and which are left over from making the disc.

// True for a file that a menu entry could sensibly name: PDF, branded PDF,
// presentations, office and web documents, plain text; never a file left
// over from making the disc (IsLeftoverFile).
bool IsDocumentFile(const CString& strName);
// True for the documents that the viewer type's program shows: PDF and
// branded PDF, or presentations.
bool IsViewerDocument(const CString& strName, const CString& strViewerType);
// The folder next to the menu that the entries are relative to; "Data" for
// an unknown viewer type.
const char16_t* GetDocumentFolderName(const CString& strViewerType);
// The viewer type as its writer meant it: without the blanks and line breaks
// around it (CleanToken) where only they keep it from naming a viewer, else
// as written. Its entries are judged, and fixed, against this type's folder.
CString GetMeantViewerType(const CString& strViewerType);
// True for a file that making the disc left behind and its users should not
// get: a backup ("*.bak", the settings' own included), a temporary file
// ("*.tmp"), Office's lock file of an open document ("~$" and the name),
// Explorer's thumbnail cache "Thumbs.db" and the Finder's ".DS_Store".
bool IsLeftoverFile(const CString& strName);
