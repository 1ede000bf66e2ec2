#pragma once
#include "CStringArray.h"
#include "disc/DiscTree.h"

// Which files init lists in the settings, and which of the listed documents
// the menu hands to the user's own programs.

// True for what is no document whatever its name says, so that init never
// lists it nor looks inside it: a hidden or system file or folder, a file
// left over from making the disc (IsLeftoverFile), Explorer's "desktop.ini",
// the autorun entry, a program or installer; and a name that the settings
// cannot hold (";") or that Windows cannot open (DescribeWindowsNameFault).
bool IsNeverListed(const CDiscNode* pNode);

// True for a file that init lists under the viewer type: the documents that
// its own program shows (PDF and branded PDF files, or presentations); under
// pdf, whose menu hands every other type to the user's own program, also
// presentations, and with bAll every other document file (IsDocumentFile).
// Never what IsNeverListed names.
bool IsListedDocument(const CDiscNode* pFile, const CString& strViewerType, bool bAll);

// Hands each file below the folder that init may list to visit (which takes
// a const CDiscNode*), at any depth, leaving out what IsNeverListed names and
// everything inside such a folder.
template <typename VISIT>
void VisitListableFiles(const CDiscNode* pFolder, VISIT visit)
{
    VisitFilesBelow(
        pFolder,
        [&](const CDiscNode* pFile) {
            visit(pFile);
            return false;
        },
        IsNeverListed);
}

// What the entries that the menu of the viewer type hands to the user's own
// programs are, by kind: "1 presentation (.pptx) will open in the user's own
// presentation program", the kinds joined by "; ". Only the viewer type pdf
// hands documents on (every other type gives all to its own program); PDF
// files count as the disc's, since the guide names the reader to copy.
// Folder entries open in the file manager and count as none. Empty when
// there are none.
CString DescribeUserOpenings(const CString& strViewerType, const CStringArray& astrEntries);
