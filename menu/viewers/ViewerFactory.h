#pragma once
#include "CString.h"
#include "Viewer.h"

class CWnd;

// A new viewer for the viewer type (FindViewerType), or null when the type
// names none. For "pdf" the branded reader is
// looked for anew at every call. The caller deletes the viewer.
CViewer* CreateViewer(CString strViewerType);

// Opens the document (a path relative to the document folder) with the
// viewer of the configured type. When there is no viewer, or a program or
// file was not found, tells the user in a message box owned by pOwner.
void ViewDocument(CWnd* pOwner, CString strDocument);

// True for the results of opening that mean a viewer is missing.
bool IsMissingViewerResult(DWORD dwResult);
