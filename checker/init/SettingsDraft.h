#pragma once
#include "CStringArray.h"
#include "disc/DiscTree.h"

// The settings that init writes, drawn from the documents on a disc.

// The viewer type that suits what the disc holds, and in strReason why:
// presentations in Data give "pptx" when the 2010 viewer's installer is
// there, else "ppt"; PDF documents only below Viewer give "pdfcont";
// anything else gives "pdf".
CString ChooseViewerType(const CDiscTree& disc, CString& strReason);

// The entries for the documents below the documents folder of the viewer
// type: each folder's files first, then its subfolders, each folder's
// entries one unbroken run so that the menu shows every folder once; names
// in Explorer's order (CompareNatural). Only documents that the viewer type
// shows, unless bAll; programs, installers and names holding ";" (which
// cannot be written into the settings) never.
void DraftEntries(const CDiscTree& disc, const CString& strViewerType, bool bAll, CStringArray& astrEntries);

// The settings file's text: the tokens joined by ";", as one line.
CString ComposeSettings(const CString& strLanguage, const CString& strViewerType, const CStringArray& astrEntries);
