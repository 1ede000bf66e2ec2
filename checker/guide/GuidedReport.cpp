// The guided run's report in its window.
#include "GuidedReport.h"

#include "report/FindingTitles.h"
#include "report/ReportWords.h"
#include "report/TextFormat.h"

namespace {

// Deeper folders are indented no further, as in the command line's report.
const int kMaxIndentLevel = 20;

CString Indent(int nLevel)
{
    CString str;
    for (int i = 0; i < nLevel && i < kMaxIndentLevel; ++i)
        str += u"  ";
    return str;
}

void WriteWritten(const CStringArray& astrWritten, CReportSink& sink)
{
    if (astrWritten.IsEmpty()) {
        sink.Write(u"Nothing was written on the disc.\n");
        return;
    }
    sink.Write(u"Written on the disc:\n");
    for (INT_PTR i = 0; i < astrWritten.GetSize(); ++i)
        sink.Write(u"  " + astrWritten[i] + u"\n");
}

void WriteMenu(const CDiscReport& report, CReportSink& sink)
{
    if (!report.bSettingsRead) {
        sink.Write(u"\nThe menu: none, since it has no list of documents it can read.\n");
        return;
    }
    if (report.astrEntries.GetSize() == 1) {
        sink.Write("\nThe menu: none, the one document " + QuoteVisibly(report.astrEntries[0]) +
                   " opens at once.\n");
        return;
    }
    if (report.items.GetSize() == 0) {
        sink.Write(u"\nThe menu: empty.\n");
        return;
    }
    sink.Write(u"\nThe menu, as it will show:\n");
    for (INT_PTR i = 0; i < report.items.GetSize(); ++i) {
        const CMenuItem& item = report.items[i];
        sink.Write(Indent(item.nLevel) + ShowVisibly(item.strText) +
                   (item.kind == kItemFolder ? u" (opens the folder)\n" : u"\n"));
    }
}

// Each error and warning: its title, the documents of the settings it
// concerns, and its message, which says what to do.
void WriteFinding(const CFinding& finding, const CDiscReport& report, CReportSink& sink)
{
    sink.Write(u"\n  " + CString(GetSeverityWord(finding.severity)) + u": " + GetFindingTitle(finding.pszCode) +
               u"\n");
    CString strList = report.strSettingsName + ", document ";
    if (!finding.entries.IsEmpty()) {
        for (INT_PTR i = 0; i < finding.entries.GetSize(); ++i)
            sink.Write("    " + strList + FormatNumber(finding.entries[i].iEntry) + u": " +
                       QuoteVisibly(finding.entries[i].strEntry) + u"\n");
    } else if (finding.iEntry > 0) {
        sink.Write("    " + strList + FormatNumber(finding.iEntry) + u": " + QuoteVisibly(finding.strEntry) + u"\n");
    }
    sink.Write(u"    " + finding.strMessage + u"\n");
}

void WriteFindings(const CDiscReport& report, CReportSink& sink)
{
    INT_PTR nNotes = report.CountFindings(kNote);
    sink.Write("\nThe check found " + DescribeFindingCounts(report) + u".\n");
    CArray<INT_PTR> aOrder;
    OrderFindings(report, aOrder);
    INT_PTR nFixable = 0;
    for (INT_PTR i = 0; i < aOrder.GetSize(); ++i) {
        const CFinding& finding = report.findings[aOrder[i]];
        nFixable += finding.edits.IsEmpty() ? 0 : 1;
        if (finding.severity != kNote)
            WriteFinding(finding, report, sink);
    }
    if (nNotes > 0)
        sink.Write(CString(nNotes == 1 ? u"\n  The note is on the page.\n" : u"\n  The notes are on the page.\n"));
    if (nFixable > 0) {
        sink.Write("\nPagecheck can mend " + CString(nFixable == 1 ? u"one of these" : u"some of these") +
                   " itself: drop the disc folder on Pagecheck.exe again and answer Yes to its question.\n");
    }
}

}  // namespace

void WriteGuidedReport(const CStringArray& astrWritten, const CDiscReport& report, CReportSink& sink)
{
    WriteWritten(astrWritten, sink);
    WriteMenu(report, sink);
    WriteFindings(report, sink);
}
