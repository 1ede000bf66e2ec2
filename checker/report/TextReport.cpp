// The report as text, for the console or a file.
#include "Reports.h"

#include "FixWords.h"
#include "ReportWords.h"
#include "TextFormat.h"
#include "settings/SettingsText.h"
#include "Utf8.h"

namespace {

// Deeper levels are indented no further, so that a pathological entry with
// thousands of folders cannot blow the report up; the level is then named.
const int kMaxIndentLevel = 20;

CString Indent(int nLevel)
{
    CString str(u"  ");
    // Level 1 gets two spaces and each further level two more, up to 40 at level 20. Level 21 has
    // the same 40 spaces, followed by "(level 21) ".
    for (int i = 1; i < nLevel && i < kMaxIndentLevel; ++i)
        str += u"  ";
    if (nLevel > kMaxIndentLevel)
        str += u"(level " + FormatNumber(nLevel) + u") ";
    return str;
}

// A note beside a line, in brackets, as the text report sets asides apart.
void WriteAside(CReportSink& sink, const char16_t* pszIndent, const char16_t* pszNote)
{
    sink.Write(CString(pszIndent) + u"(" + pszNote + u")\n");
}

// Gives an item's text without its indent, which WriteMenu puts before it. Groups and folder
// entries both stand in brackets; only the folder entry also names the path it opens. The text
// goes through ShowVisibly, so a line break inside it cannot split the item's line in the report.
CString DescribeItem(const CMenuItem& item)
{
    switch (item.kind) {
    case kItemDocument:
        return ShowVisibly(item.strText);
    case kItemFolder:
        return u"[" + ShowVisibly(item.strText) + "]  (folder entry, opens " + QuoteVisibly(item.strPath) + u")";
    default:
        return u"[" + ShowVisibly(item.strText) + u"]";
    }
}

void WriteDisc(const CDiscReport& report, CReportSink& sink)
{
    sink.Write(u"\nDisc\n");
    if (report.bImage)
        sink.Write("  image:   " + DescribeImage(report.image) + u"\n");
    sink.Write("  size:    " + FormatSize(report.nDiscBytes) + u" in " + FormatNumber(report.nDiscFiles) +
               (report.nDiscFiles == 1 ? " file\n" : " files\n"));
    // The capacity is used only when the medium is named, since DescribeFill divides by it. A
    // colon leads to "too large by", which explains the fill, and a comma to the free space, which
    // only adds to it.
    if (!report.strMedium.IsEmpty()) {
        sink.Write("  medium:  " + CString(report.bImage ? "the image fills " : "the disc fills ") +
                   DescribeFill(report) + (IsTooLargeForMedium(report) ? u": " : u", ") + DescribeRoom(report) +
                   u"\n");
    }
    if (!report.bAutorun) {
        sink.Write("  autorun: none\n");
    } else {
        sink.Write("  autorun: starts " + QuoteVisibly(report.strAutorunStarts) + u"\n");
        sink.Write("  label:   " + QuoteVisibly(report.strAutorunLabel) + u"\n");
        sink.Write("  icon:    " + QuoteVisibly(report.strAutorunIcon) + u"\n");
    }
    // Written whether or not the disc has an autorun entry, as it stands outside both branches.
    WriteAside(sink, u"  ", kUsbStickNote);
    sink.Write("  page menu: " + (report.strPageMenu.IsEmpty() ? CString(u"none") : QuoteVisibly(report.strPageMenu)) +
               u"\n");
}

void WriteSettings(const CDiscReport& report, CReportSink& sink)
{
    sink.Write(u"\nSettings\n");
    sink.Write("  language:    " + QuoteVisibly(report.strLanguage) +
               (IsRussian(report.strLanguage) ? " (the menu will be Russian)\n" : " (the menu will be English)\n"));
    sink.Write("  viewer type: " + QuoteVisibly(report.strViewerType) + u"\n");
    sink.Write("  documents:   " + FormatNumber(report.astrEntries.GetSize()) + u"\n");
}

void WriteMenu(const CDiscReport& report, CReportSink& sink)
{
    // With a single entry only the heading changes: any items of the report are still listed below
    // it.
    sink.Write(report.astrEntries.GetSize() == 1 ? "\nMenu: none, the one document is opened at once\n"
                                                 : "\nMenu, in display order\n");
    if (report.items.GetSize() == 0)
        sink.Write("  (empty)\n");
    for (INT_PTR i = 0; i < report.items.GetSize(); ++i)
        sink.Write(Indent(report.items[i].nLevel) + DescribeItem(report.items[i]) + u"\n");
}

void WriteOpens(const CDiscReport& report, CReportSink& sink)
{
    // Without records the whole part is left out, heading included, whereas an empty menu or an
    // empty list of findings is said in words.
    if (report.opens.GetSize() == 0)
        return;
    sink.Write("\nOpening, with the disc's folder as <disc>\n");
    for (INT_PTR i = 0; i < report.opens.GetSize(); ++i) {
        const COpenRecord& open = report.opens[i];
        sink.Write(u"  " + QuoteVisibly(open.strPath) + u"\n");
        for (INT_PTR j = 0; j < open.starts.GetSize(); ++j) {
            const CLaunch& launch = open.starts[j];
            // Only the first start of a record can be the installer's step. The starts after it
            // are labelled as ordinary ones and get no installer note.
            bool bInstaller = open.bInstallerStep && j == 0;
            sink.Write(CString(bInstaller ? "    install: " : "    start:   ") + ShowVisibly(launch.strFile) + u"\n");
            sink.Write("      parameters: " + ShowVisibly(launch.strParameters) + u"\n");
            sink.Write("      directory:  " + ShowVisibly(launch.strDirectory) + u"\n");
            if (bInstaller)
                WriteAside(sink, u"      ", kInstallerNote);
        }
        // These two notes concern the record as a whole, so they come once, after all its starts,
        // and at the indent of the starts and not of their details.
        if (open.bAssociation)
            WriteAside(sink, u"    ", kAssociationNote);
        if (open.bMissingViewerMessage)
            WriteAside(sink, u"    ", kMissingViewerNote);
    }
}

void WriteFindings(const CDiscReport& report, CReportSink& sink)
{
    sink.Write(u"\nFindings\n");
    if (report.findings.GetSize() == 0)
        sink.Write("  none\n");
    CArray<INT_PTR> aOrder;
    // OrderFindings fills aOrder with indexes into report.findings. The report itself is const and
    // keeps its own order, so a finding must be reached through aOrder here and not by i.
    OrderFindings(report, aOrder);
    for (INT_PTR i = 0; i < aOrder.GetSize(); ++i) {
        const CFinding& finding = report.findings[aOrder[i]];
        CString strLine = u"  " + NameFinding(finding);
        // The head of a finding for several entries gives only their numbers, so the text of each
        // follows on a line of its own. A finding with an empty entries list adds nothing here; if
        // it has a single entry, NameFinding has already quoted it.
        for (INT_PTR j = 0; j < finding.entries.GetSize(); ++j)
            strLine += "\n    entry " + FormatNumber(finding.entries[j].iEntry) + u" " +
                       QuoteVisibly(finding.entries[j].strEntry);
        sink.Write(strLine + u"\n    " + finding.strMessage + u"\n");
        // An empty text means that there is nothing to say of a fix, and the line is dropped so
        // that no blank, indented line is left.
        CString strFix = DescribeFixLine(finding, report);
        if (!strFix.IsEmpty())
            sink.Write(u"    " + strFix + u"\n");
    }
}

}  // namespace

// The entries list takes precedence: when it holds anything, iEntry and strEntry are not looked
// at. Otherwise an iEntry above zero names the one entry with its text, and zero leaves just
// severity and code, for a finding that belongs to no entry.
CString NameFinding(const CFinding& finding)
{
    CString strName = CString(GetSeverityName(finding.severity)) + u" " + finding.pszCode;
    if (!finding.entries.IsEmpty()) {
        CArray<INT_PTR> aEntries;
        for (INT_PTR i = 0; i < finding.entries.GetSize(); ++i)
            aEntries.Add(finding.entries[i].iEntry);
        return strName + u", " + DescribeEntries(aEntries);
    }
    return finding.iEntry > 0 ? strName + ", entry " + FormatNumber(finding.iEntry) + u" " + QuoteVisibly(finding.strEntry)
                              : strName;
}

void WriteTextReport(const CString& strDisc, const CDiscReport& report, CReportSink& sink)
{
    sink.Write(u"Disc " + QuoteVisibly(strDisc) + u", menu " + QuoteVisibly(report.strMenuName) + ", settings " +
               QuoteVisibly(report.strSettingsName) + u"\n");
    WriteDisc(report, sink);
    // These three parts show what was read from the settings, so they are skipped when the
    // settings were not read. The findings and the summary follow in either case, so the report
    // still ends with its result.
    if (report.bSettingsRead) {
        WriteSettings(report, sink);
        WriteMenu(report, sink);
        WriteOpens(report, sink);
    }
    WriteFindings(report, sink);
    // No wrap is passed, so the counts come as plain words.
    sink.Write("\nSummary: " + DescribeFindingCounts(report) + u"\n");
}
