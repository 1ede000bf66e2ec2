#pragma once
#include "CStringArray.h"
#include "disc/DiscTree.h"

// Which files init lists in the settings, and which of the listed documents
// the menu hands to the user's own programs.

// Whether init lists a file or looks into a folder, and if not, why.
enum Listing {
    kListed,
    kLeftHidden,       // a hidden or system file or folder, which Explorer hides
    kLeftSemicolon,    // a name that the settings cannot hold: it has a ";"
    kLeftWindowsName,  // a name that Windows cannot open (DescribeWindowsNameFault)
    kLeftNoDocument,   // a file left over from making the disc (IsLeftoverFile), Explorer's
                       // "desktop.ini", the autorun entry, a program or installer, or a file
                       // of no document type (IsDocumentFile)
    kLeftOtherType,    // a document that the viewer type does not list (IsListedDocument)
    kListingCount
};

// Why init never lists a file or folder, nor looks inside it, whatever the
// viewer type: kLeftHidden, kLeftSemicolon, kLeftWindowsName, each for a
// folder too, or kLeftNoDocument (never a folder); else kListed.
Listing JudgeNeverListed(const CDiscNode* pNode);

// True for what is no document whatever its name says (JudgeNeverListed).
bool IsNeverListed(const CDiscNode* pNode);

// Whether init lists a file under the viewer type, and if not, why: it
// lists the documents that its own program shows (PDF and branded PDF
// files, or presentations); under pdf, whose menu hands every other type to
// the user's own program, also presentations, and with bAll every other
// document file (IsDocumentFile); never what JudgeNeverListed leaves out.
Listing JudgeListedDocument(const CDiscNode* pFile, const CString& strViewerType, bool bAll);

// True for a file that init lists under the viewer type (JudgeListedDocument).
bool IsListedDocument(const CDiscNode* pFile, const CString& strViewerType, bool bAll);

// The files below the documents folder that init leaves out, by why (a
// Listing other than kListed): each document (IsDocumentFile), by its own
// listing or that of the folder above it that init does not look into, and
// every file whose own name Windows refuses, which is no document to its
// type ("Price list.pdf.") but one to its publisher. The check names each
// of them: a document as one that no entry names, a name as Windows
// refuses it.
struct CLeftOutDocuments {
    INT_PTR anCounts[kListingCount] = {};
};

// What init leaves out and why, in a publisher's words, as "1 file has a
// name that Windows refuses and is left out; the report says which." (the
// report lists each as a document that no entry names); empty when none is.
CString DescribeLeftOut(const CLeftOutDocuments& leftOut);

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
