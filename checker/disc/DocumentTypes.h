#pragma once
#include "CString.h"

// Which files on a disc are documents, and which of them a viewer type shows
// with its own program.

// True for a file that a menu entry could sensibly name: PDF, branded PDF,
// presentations, office and web documents, plain text.
bool IsDocumentFile(const CString& strName);
// True for the documents that the viewer type's program shows: PDF and
// branded PDF, or presentations.
bool IsViewerDocument(const CString& strName, const CString& strViewerType);
// The folder next to the menu that the entries are relative to; "Data" for
// an unknown viewer type.
const char16_t* GetDocumentFolderName(const CString& strViewerType);
