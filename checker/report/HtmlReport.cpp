// The report as a page, to print or to mail.
#include "Reports.h"

#include "CheckTime.h"
#include "CheckerVersion.h"
#include "FindingTitles.h"
#include "FixWords.h"
#include "HtmlMenu.h"
#include "HtmlText.h"
#include "ReportWords.h"
#include "TextFormat.h"
#include "disc/DiscAccess.h"
#include "disc/DiscName.h"
#include "settings/SettingsText.h"
#include "Utf8.h"

namespace {

// The style sheet and the icons, from Page.css and PageIcons.svg as the
// build embeds them (cmake/EmbedText.cmake): each on one line.
const char kStyle[] =
#include "PageStyle.inc"
    ;
const char kIcons[] =
#include "PageIcons.inc"
    ;

// The page is written in pieces, each appended to a text (+=, and
// AppendHtmlText for every text from the disc) that is handed to the sink
// whole; the file's sink (Utf8Sink) then holds the page whole.

// A count of the summary in the span that colours it: the errors' as "ok"
// when there are none.
CString WrapCount(Severity severity, INT_PTR nCount, const CString& strCount)
{
    const char16_t* pszClass = severity == kError && nCount == 0 ? u"ok" : GetSeverityName(severity);
    return u"<span class=\"" + CString(pszClass) + u"\">" + strCount + u"</span>";
}

CString FormatEntryId(INT_PTR iEntry)
{
    return u"entry-" + FormatNumber(iEntry);
}

void WriteHead(const CString& strDiscName, const CDiscReport& report, CReportSink& sink)
{
    CString strHtml = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                      "<meta http-equiv=\"Content-Security-Policy\" content=\"";
    strHtml += kContentSecurityPolicy;
    strHtml += "\">\n<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>Pagecheck: ";
    AppendHtmlText(strHtml, strDiscName);
    strHtml += u"</title>\n<style>";
    strHtml += kStyle;
    strHtml += u"</style>\n</head>\n<body>\n";
    strHtml += kIcons;
    strHtml += "\n<header>\n<h1>Disc ";
    CString strQuotedName = QuoteVisibly(strDiscName);
    AppendHtmlText(strHtml, strQuotedName);
    strHtml += "</h1>\n<p class=\"summary\" id=\"summary\">";
    strHtml += DescribeFindingCounts(report, WrapCount);
    strHtml += " on the disc ";
    AppendHtmlText(strHtml, strQuotedName);
    strHtml += u".</p>\n</header>\n<main>\n";
    sink.Write(strHtml);
}

void WriteMenu(const CDiscReport& report, CReportSink& sink)
{
    CString strHtml = "<section id=\"menu\">\n<h2>Menu</h2>\n";
    if (report.bSettingsRead) {
        strHtml += "<p>Settings ";
        AppendHtmlText(strHtml, QuoteVisibly(report.strSettingsName));
        strHtml += ": language <code>";
        AppendHtmlText(strHtml, report.strLanguage);
        strHtml += "</code> (the menu is ";
        strHtml += IsRussian(report.strLanguage) ? u"Russian" : u"English";
        strHtml += "), viewer type <code>";
        AppendHtmlText(strHtml, report.strViewerType);
        strHtml += "</code>, ";
        strHtml += CountThings(report.astrEntries.GetSize(), u"document", u"documents");
        strHtml += ", each an entry of its list, numbered from 1 in the file's order.</p>\n";
    }
    if (report.bSettingsRead && report.astrEntries.GetSize() == 1) {
        strHtml += "<p class=\"single\">With one document there is no menu: starting the menu opens <a href=\"#";
        strHtml += FormatEntryId(1);
        strHtml += u"\">";
        AppendHtmlText(strHtml, QuoteVisibly(report.astrEntries[0]));
        strHtml += "</a> at once.</p>\n</section>\n";
        sink.Write(strHtml);
        return;
    }
    sink.Write(strHtml);
    WriteMenuDrawing(report, sink);
    sink.Write(u"</section>\n");
}

void AppendCell(CString& strHtml, const CString& strText)
{
    strHtml += u"<td>";
    AppendHtmlPath(strHtml, strText);
    strHtml += u"</td>";
}

void AppendAside(CString& strHtml, const char16_t* pszText)
{
    strHtml += "<tr class=\"aside\"><td colspan=\"4\">";
    strHtml += pszText;
    strHtml += u"</td></tr>";
}

void AppendOpen(CString& strHtml, const COpenRecord& open)
{
    strHtml += "<tbody id=\"";
    strHtml += FormatEntryId(open.iEntry);
    strHtml += "\"><tr><th colspan=\"4\" scope=\"rowgroup\">";
    strHtml += open.bFolderItem ? u"Folder " : u"";
    AppendHtmlPath(strHtml, QuoteVisibly(open.strPath));
    strHtml += " <small>(entry ";
    strHtml += FormatNumber(open.iEntry);
    strHtml += u")</small></th></tr>";
    for (INT_PTR j = 0; j < open.starts.GetSize(); ++j) {
        const CLaunch& launch = open.starts[j];
        bool bInstaller = open.bInstallerStep && j == 0;
        strHtml += bInstaller ? u"<tr><td>install</td>" : u"<tr><td>start</td>";
        AppendCell(strHtml, launch.strFile);
        AppendCell(strHtml, launch.strParameters);
        AppendCell(strHtml, launch.strDirectory);
        strHtml += u"</tr>";
        if (bInstaller)
            AppendAside(strHtml, kInstallerNote);
    }
    if (open.bAssociation)
        AppendAside(strHtml, kAssociationNote);
    if (open.bMissingViewerMessage)
        AppendAside(strHtml, kMissingViewerNote);
    strHtml += u"</tbody>\n";
}

void WriteOpens(const CDiscReport& report, CReportSink& sink)
{
    if (report.opens.GetSize() == 0)
        return;
    sink.Write("<section id=\"opening\">\n<h2>What each item opens</h2>\n"
               "<p>In the menu's order. <code>&lt;disc&gt;</code> stands for the disc's drive or folder, wherever "
               "it is.</p>\n"
               "<table class=\"steps\"><thead><tr><th scope=\"col\">Step</th><th scope=\"col\">Program</th>"
               "<th scope=\"col\">Parameters</th><th scope=\"col\">Directory</th></tr></thead>\n");
    CString strHtml;
    for (INT_PTR i = 0; i < report.opens.GetSize(); ++i) {
        strHtml.Truncate(0);
        AppendOpen(strHtml, report.opens[i]);
        sink.Write(strHtml);
    }
    sink.Write(u"</table>\n</section>\n");
}

// The entry's number and text, a link to its item where the page has one.
void AppendEntry(CString& strHtml, INT_PTR iEntry, const CString& strEntry, bool bLinked)
{
    if (bLinked) {
        strHtml += "<a href=\"#";
        strHtml += FormatEntryId(iEntry);
        strHtml += u"\">";
    }
    strHtml += FormatNumber(iEntry);
    // The entry may go on a line of its own, in a narrow column.
    strHtml += u": <wbr>";
    AppendHtmlPath(strHtml, QuoteVisibly(strEntry));
    strHtml += bLinked ? u"</a>" : u"";
}

void AppendFinding(CString& strHtml, const CFinding& finding, const CDiscReport& report, bool bLinked)
{
    // The severity's name marks the row, styles its cell and picks its icon.
    const char16_t* pszName = GetSeverityName(finding.severity);
    strHtml += u"<tr class=\"finding\" data-severity=\"";
    strHtml += pszName;
    strHtml += u"\"><td class=\"severity ";
    strHtml += pszName;
    strHtml += u"\"><svg aria-hidden=\"true\"><use href=\"#icon-";
    strHtml += pszName;
    strHtml += u"\"/></svg>";
    strHtml += GetSeverityWord(finding.severity);
    strHtml += u"</td><td class=\"code\"><code>";
    strHtml += finding.pszCode;
    strHtml += u"</code></td><td class=\"entry\">";
    if (!finding.entries.IsEmpty()) {
        for (INT_PTR i = 0; i < finding.entries.GetSize(); ++i) {
            strHtml += i > 0 ? u"<br>" : u"";
            AppendEntry(strHtml, finding.entries[i].iEntry, finding.entries[i].strEntry, bLinked);
        }
    } else if (finding.iEntry > 0) {
        AppendEntry(strHtml, finding.iEntry, finding.strEntry, bLinked);
    } else {
        strHtml += u"\u2014";
    }
    strHtml += u"</td><td><strong>";
    strHtml += GetFindingTitle(finding.pszCode);
    strHtml += u"</strong><br>";
    AppendHtmlText(strHtml, finding.strMessage);
    CString strFix = DescribeFixLine(finding, report);
    if (!strFix.IsEmpty()) {
        strHtml += "<br><span class=\"fix\">";
        AppendHtmlText(strHtml, strFix);
        strHtml += u"</span>";
    }
    strHtml += u"</td></tr>\n";
}

void WriteFindings(const CDiscReport& report, CReportSink& sink)
{
    sink.Write("<section id=\"findings\">\n<h2>Findings</h2>\n");
    if (report.findings.GetSize() == 0) {
        sink.Write("<p class=\"ok\">None.</p>\n</section>\n");
        return;
    }
    sink.Write("<table><thead><tr><th scope=\"col\">Severity</th><th scope=\"col\">Code</th>"
               "<th scope=\"col\">Entry</th><th scope=\"col\">What is wrong</th></tr></thead><tbody>\n");
    // Each entry has its item in the table of what opens.
    bool bLinked = report.opens.GetSize() > 0;
    CArray<INT_PTR> aOrder;
    OrderFindings(report, aOrder);
    CString strHtml;
    for (INT_PTR i = 0; i < aOrder.GetSize(); ++i) {
        strHtml.Truncate(0);
        AppendFinding(strHtml, report.findings[aOrder[i]], report, bLinked);
        sink.Write(strHtml);
    }
    sink.Write(u"</tbody></table>\n</section>\n");
}

void AppendProgramKind(CString& strHtml, const CProgramHeader& header)
{
    if (header.format == kProgramUnreadable) {
        AppendHtmlText(strHtml, "cannot be read (" + DescribeSystemError(header.dwError) + u")");
    } else if (header.format == kProgramNotWindows) {
        strHtml += "not a Windows program";
    } else {
        strHtml += header.b64Bit ? u"64-bit" : u"32-bit";
        strHtml += header.bGui ? " Windows GUI program" : " Windows console program";
    }
}

void AppendMedium(CString& strHtml, const CDiscReport& report)
{
    strHtml += "<meter min=\"0\" max=\"";
    strHtml += FormatNumber((long long)report.nMediumBytes);
    strHtml += "\" value=\"";
    strHtml += FormatNumber((long long)report.GetMasteredBytes());
    strHtml += "\" optimum=\"0\" high=\"";
    strHtml += FormatNumber((long long)report.nMediumBytes);
    strHtml += "\"></meter> ";
    AppendHtmlText(strHtml, DescribeFill(report));
    bool bTooLarge = IsTooLargeForMedium(report);
    strHtml += bTooLarge ? u": <span class=\"error\">" : u", ";
    strHtml += DescribeRoom(report);
    strHtml += bTooLarge ? u"</span>" : u"";
}

// A row of the disc's facts, its cell left open for the fact.
void AppendFactName(CString& strHtml, const char16_t* pszName)
{
    strHtml += "<tr><th scope=\"row\">";
    strHtml += pszName;
    strHtml += u"</th><td>";
}

// A row of the disc's facts for a text, in <code> where bCode.
void AppendFact(CString& strHtml, const char16_t* pszName, const CString& strText, bool bCode = false)
{
    AppendFactName(strHtml, pszName);
    strHtml += bCode ? u"<code>" : u"";
    AppendHtmlText(strHtml, strText);
    strHtml += bCode ? u"</code></td></tr>\n" : u"</td></tr>\n";
}

void WriteDisc(const CDiscReport& report, CReportSink& sink)
{
    CString strHtml = "<section id=\"disc\">\n<h2>Disc</h2>\n<table class=\"facts\"><tbody>\n";
    if (report.bImage)
        AppendFact(strHtml, u"Image", DescribeImage(report.image));
    AppendFact(strHtml, u"Size", FormatSize(report.nDiscBytes) + u" in " +
                                     CountThings(report.nDiscFiles, u"file", u"files"));
    AppendFactName(strHtml, u"Medium");
    if (report.strMedium.IsEmpty())
        strHtml += "not compared: the guide's \"Media and their capacities\" tells how";
    else
        AppendMedium(strHtml, report);
    strHtml += u"</td></tr>\n";
    if (report.bAutorun) {
        AppendFact(strHtml, u"Autorun starts", report.strAutorunStarts, true);
        AppendFact(strHtml, u"Autorun label", QuoteVisibly(report.strAutorunLabel));
        AppendFact(strHtml, u"Autorun icon", report.strAutorunIcon, true);
    } else {
        AppendFact(strHtml, u"Autorun", u"none");
    }
    AppendFact(strHtml, u"USB stick", kUsbStickNote);
    if (report.strPageMenu.IsEmpty())
        AppendFact(strHtml, u"Page menu", u"none");
    else
        AppendFact(strHtml, u"Page menu", report.strPageMenu, true);
    strHtml += u"</tbody></table>\n";
    sink.Write(strHtml);
    if (report.programs.GetSize() > 0) {
        sink.Write("<table><thead><tr><th scope=\"col\">Program</th><th scope=\"col\">Kind</th>"
                   "<th scope=\"col\">Signature</th></tr></thead><tbody>\n");
        for (INT_PTR i = 0; i < report.programs.GetSize(); ++i) {
            const CProgramFacts& program = report.programs[i];
            strHtml.Truncate(0);
            strHtml += u"<tr><td><code>";
            AppendHtmlText(strHtml, program.strName);
            strHtml += u"</code></td><td>";
            AppendProgramKind(strHtml, program.header);
            strHtml += u"</td><td>";
            strHtml += program.header.format != kProgramWindows ? u"\u2014"
                       : program.header.bSigned                 ? u"<span class=\"ok\">signed</span>"
                                                                : u"<span class=\"note\">not signed</span>";
            strHtml += u"</td></tr>\n";
            sink.Write(strHtml);
        }
        sink.Write("</tbody></table>\n<p class=\"aside\">Pagecheck sees whether a signature is there; it does "
                   "not check that it is valid.</p>\n");
    }
    sink.Write(u"</section>\n");
}

}  // namespace

void WriteHtmlReport(const CString& strDisc, const CDiscReport& report, CReportSink& sink)
{
    // A disc without a name (".", a drive's root) goes by its path.
    CString strDiscName = GetDiscName(strDisc, report.strAutorunLabel);
    if (strDiscName.IsEmpty())
        strDiscName = strDisc;
    WriteHead(strDiscName, report, sink);
    WriteMenu(report, sink);
    WriteOpens(report, sink);
    WriteFindings(report, sink);
    WriteDisc(report, sink);
    CString strHtml = "</main>\n<footer><p>Checked by Pagecheck ";
    strHtml += GetCheckerVersion();
    strHtml += " on ";
    strHtml += FormatUtcTime(GetCheckTime());
    strHtml += u".</p></footer>\n</body>\n</html>\n";
    sink.Write(strHtml);
}
