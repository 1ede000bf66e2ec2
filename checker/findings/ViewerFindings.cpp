// Findings about the programs that opening the documents needs, read from
// what opening each menu item does.
#include "Findings.h"

#include "menuhost/CheckedDisc.h"
#include "report/TextFormat.h"

namespace {

// The document that an item hands to its association, below the disc's top:
// the file of its last start. Empty when it is not on the disc.
CString FindStartedDocument(const COpenRecord& open)
{
    const CDiscNode* pNode =
        open.starts.IsEmpty() ? nullptr : FindOnCheckedDisc(open.starts[open.starts.GetSize() - 1].strFile);
    return pNode != nullptr ? GetDiscPath(pNode) : CString();
}

}  // namespace

void FindViewerFaults(CDiscReport& report)
{
    CStringArray astrMissing;  // programs reported already
    bool bInstallerReported = false;
    for (INT_PTR i = 0; i < report.opens.GetSize(); ++i) {
        const COpenRecord& open = report.opens[i];
        for (INT_PTR j = 0; j < open.starts.GetSize(); ++j) {
            const CString& strProgram = open.starts[j].strProgram;
            if (strProgram.IsEmpty() || FindOnCheckedDisc(strProgram) != nullptr)
                continue;
            if (open.bInstallerStep && j == 0) {
                if (!bInstallerReported)
                    report.AddFinding(kWarning, u"installer-missing", 0,
                                      u"The presentation viewer's installer " + QuoteVisibly(strProgram) +
                                          u" is not on the disc, so on a machine without the 2010 viewer every "
                                          u"presentation shows the \"Cannot find viewer\" message: copy "
                                          u"PowerPointViewer.exe into Data.");
                bInstallerReported = true;
                continue;
            }
            bool bReported = false;
            for (INT_PTR k = 0; k < astrMissing.GetSize() && !bReported; ++k)
                bReported = astrMissing[k] == strProgram;
            if (bReported)
                continue;
            astrMissing.Add(strProgram);
            report.AddFinding(kError, u"viewer-missing", open.iEntry,
                              u"The viewer program " + QuoteVisibly(strProgram) +
                                  u" is not on the disc, so opening this document and every other that needs it "
                                  u"shows the \"Cannot find viewer\" message: copy the program there.");
        }
        // A folder entry opens the folder in the file manager, as intended.
        if (open.bAssociation && !open.bFolderItem)
            report.AddFinding(kWarning, u"association-needed", open.iEntry,
                              u"The menu opens " + QuoteVisibly(open.strPath) +
                                  u" with whatever program the user's machine associates with its type, or with "
                                  u"nothing: use a document type that the viewer type shows.",
                              FindStartedDocument(open));
    }
}
