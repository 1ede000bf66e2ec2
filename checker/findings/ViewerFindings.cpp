// Findings about the programs that opening the documents needs, read from
// what opening each menu item does.
#include "Findings.h"

#include "disc/Blanks.h"
#include "disc/DocumentTypes.h"
#include "menuhost/CheckedDisc.h"
#include "paths/PathHelpers.h"
#include "report/ReportWords.h"
#include "report/TextFormat.h"
#include "viewers/ViewerTypes.h"
#include "Utf8.h"

namespace {

// What to do about a document that the menu hands to the user's own program:
// a PDF that the viewer type pdf opens with the user's PDF program where the
// disc lacks its reader, a presentation on a disc of PDF files, or a type
// that no viewer of the viewer type shows.
// Said alike of every such entry, which the finding lists.
CString AdviseOnAssociation(const CDiscReport& report, const CString& strOpened)
{
    // Blanks or a line break around the entry have their own finding.
    CString strPath = CleanToken(strOpened);
    const CViewerType* pType = FindViewerType(report.strViewerType);
    if (pType != nullptr && pType->id == kViewerTypePdf && EndsWithNoCase(strPath, u".pdf"))
        return "The disc has no PDF reader " + QuoteVisibly(kViewerFolder + (u"\\" + CString(kKorvaneReaderName))) +
               ", so the menu opens the entry's PDF file with the user's own PDF program, or with nothing where the "
               "machine has none: put the reader in " +
               kViewerFolder + " to have the disc open its PDFs itself, or leave it out if the user's program will do.";
    if (pType != nullptr && pType->id == kViewerTypePdf && IsViewerDocument(strPath, u"ppt"))
        return "The menu opens the entry's presentation with the user's own presentation program, or with nothing "
               "where the machine has none: leave it so if the users have one; only a disc of presentations alone "
               "can open them with its own viewer (viewer type ppt or pptx).";
    return "The menu opens the entry's document with whatever program the user's machine associates with its "
           "type, or with nothing: use a document type that the viewer type shows.";
}

// What a missing viewer program means and which program to copy where. The
// menu turns to the Foxit-based reader only where the branded reader is
// missing, and it opens branded PDF files alone: either reader would do for them.
CString DescribeMissingViewer(const CString& strProgram)
{
    CString strName = GetFileName(strProgram);
    CString strMessage = "The viewer program " + QuoteVisibly(strProgram) +
                         " is not on the disc, so opening this document and every other that needs it shows " +
                         kMissingViewerMessage + ": copy " +
                         strName + " into " + GetFileName(GetDir(strProgram));
    if (strName.CompareNoCase(kFoxitReaderName) == 0)
        return strMessage + ", which opens branded PDF files (.kvpdf) only, or " + kKorvaneReaderName +
               ", which opens .kvpdf and .pdf files alike.";
    return strMessage + u".";
}

// An entry that a blank or line break around it alone hands to the user's
// program; that finding tells it.
bool IsOpenedOnceClean(const CDiscReport& report, INT_PTR iEntry)
{
    if (iEntry <= 0)
        return false;
    const CString& strEntry = report.astrEntries[iEntry - 1];
    CString strClean = CleanToken(strEntry);
    if (strClean == strEntry || strClean.IsEmpty())
        return false;
    COpenRecord open;
    RecordOpen(strClean, open);
    return !open.bAssociation;
}

// The document that an item hands to its association, below the disc's top:
// the file of its last start. Empty when it is not on the disc.
CString FindStartedDocument(const CDiscTree& disc, const COpenRecord& open)
{
    const CDiscNode* pNode =
        open.starts.IsEmpty() ? nullptr : FindOnDisc(disc, open.starts[open.starts.GetSize() - 1].strFile);
    return pNode != nullptr ? GetDiscPath(pNode) : CString();
}

}  // namespace

void FindViewerFaults(const CDiscTree& disc, CDiscReport& report)
{
    CStringArray astrMissing;  // programs reported already
    bool bInstallerReported = false;
    for (INT_PTR i = 0; i < report.opens.GetSize(); ++i) {
        const COpenRecord& open = report.opens[i];
        for (INT_PTR j = 0; j < open.starts.GetSize(); ++j) {
            const CString& strProgram = open.starts[j].strProgram;
            if (strProgram.IsEmpty() || FindOnDisc(disc, strProgram) != nullptr)
                continue;
            if (open.bInstallerStep && j == 0) {
                if (!bInstallerReported)
                    report.AddFinding(kWarning, u"installer-missing", 0,
                                      "The presentation viewer's installer " + QuoteVisibly(strProgram) +
                                          " is not on the disc, so on a machine without the 2010 viewer every "
                                          "presentation shows " +
                                          kMissingViewerMessage + ": copy " +
                                          kViewer2010InstallerName + u" into " + kDataFolder + u".");
                bInstallerReported = true;
                continue;
            }
            bool bReported = false;
            for (INT_PTR k = 0; k < astrMissing.GetSize() && !bReported; ++k)
                bReported = astrMissing[k] == strProgram;
            if (bReported)
                continue;
            astrMissing.Add(strProgram);
            report.AddFinding(kError, u"viewer-missing", open.iEntry, DescribeMissingViewer(strProgram));
        }
        // A folder entry opens the folder in the file manager, as intended.
        if (open.bAssociation && !open.bFolderItem && !IsOpenedOnceClean(report, open.iEntry))
            report.AddFinding(kWarning, u"association-needed", open.iEntry, AdviseOnAssociation(report, open.strPath),
                              FindStartedDocument(disc, open));
    }
}
