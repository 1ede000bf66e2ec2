#pragma once
#include "CStringArray.h"
#include "disc/DiscTree.h"
#include "ListedDocuments.h"

// The settings that init writes, drawn from the documents on a disc.

// The viewer type under which the disc's own programs open the most of its
// documents (once the readers that the guide names are copied), and in
// strReason why, naming how many there are: "pdf" for PDF files below Data,
// with or without presentations, which then open in the user's own program;
// "ppt" or "pptx" (when Data holds the 2010 viewer's installer) only for
// presentations with no PDF files below Data; "pdfcont" when more PDF files
// are below Viewer than below Data. Only what init may list counts
// (IsNeverListed).
CString ChooseViewerType(const CDiscTree& disc, CString& strReason);

// The entries for the documents below the documents folder of the viewer
// type that init lists (IsListedDocument): each folder's files first, then
// its subfolders, each folder's entries one unbroken run so that the menu
// shows every folder once; names in Explorer's order (CompareNatural).
// leftOut gets the documents there that it leaves out, by why.
void DraftEntries(const CDiscTree& disc, const CString& strViewerType, bool bAll, CStringArray& astrEntries,
                  CLeftOutDocuments& leftOut);

