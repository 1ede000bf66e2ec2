#include "Reports.h"

#include "CheckTime.h"
#include "CheckerVersion.h"
#include "HtmlMenu.h"
#include "HtmlText.h"
#include "ReportWords.h"
#include "TextFormat.h"
#include "viewers/ViewerFactory.h"
#include "Utf8.h"

namespace {

// Nothing of the page comes from outside it, and nothing in it runs: no
// script, no fetch, no form, no frame; only its own style element and
// attributes.
const char kContentSecurityPolicy[] =
    "default-src 'none'; style-src 'unsafe-inline'; base-uri 'none'; form-action 'none'";

// The style sheet and the icons, from Page.css and PageIcons.svg as the
// build embeds them (cmake/EmbedText.cmake): each on one line.
const char kStyle[] =
#include "PageStyle.inc"
    ;
const char kIcons[] =
#include "PageIcons.inc"
    ;

CString FormatEntryId(INT_PTR iEntry)
{
    return u"entry-" + FormatNumber(iEntry);
}

// The disc's name as Windows shows it: the autorun entry's label, else the
// name of the disc folder.
CString GetDiscName(const CString& strDisc, const CDiscReport& report)
{
    if (!report.strAutorunLabel.IsEmpty())
        return report.strAutorunLabel;
    int iEnd = strDisc.GetLength();
    while (iEnd > 1 && (strDisc[iEnd - 1] == u'/' || strDisc[iEnd - 1] == u'\\'))
        --iEnd;
    int iStart = iEnd;
    while (iStart > 0 && strDisc[iStart - 1] != u'/' && strDisc[iStart - 1] != u'\\')
        --iStart;
    return CString(strDisc.GetString() + iStart, iEnd - iStart);
}

void WriteHead(const CString& strDiscName, const CDiscReport& report, CReportSink& sink)
{
    sink.Write("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
               "<meta http-equiv=\"Content-Security-Policy\" content=\"" +
               CString(kContentSecurityPolicy) +
               "\">\n<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
               "<title>Pagecheck: " +
               FormatHtmlText(strDiscName) + u"</title>\n<style>" + kStyle + u"</style>\n</head>\n<body>\n");
    sink.Write(kIcons);
    INT_PTR nErrors = report.CountFindings(kError);
    sink.Write("\n<header>\n<h1>Disc " + FormatHtmlText(QuoteVisibly(strDiscName)) +
               "</h1>\n<p class=\"summary\" id=\"summary\"><span class=\"" + (nErrors > 0 ? u"error" : u"ok") +
               u"\">" + CountThings(nErrors, u"error", u"errors") + "</span>, <span class=\"warning\">" +
               CountThings(report.CountFindings(kWarning), u"warning", u"warnings") + "</span>, <span class=\"note\">" +
               CountThings(report.CountFindings(kNote), u"note", u"notes") + "</span> on the disc " +
               FormatHtmlText(QuoteVisibly(strDiscName)) + u".</p>\n</header>\n<main>\n");
}

void WriteMenu(const CDiscReport& report, CReportSink& sink)
{
    sink.Write("<section id=\"menu\">\n<h2>Menu</h2>\n");
    if (report.bSettingsRead) {
        sink.Write("<p>Settings " + FormatHtmlText(QuoteVisibly(report.strSettingsName)) + ": language <code>" +
                   FormatHtmlText(report.strLanguage) + "</code> (the menu is " +
                   (IsRussian(report.strLanguage) ? u"Russian" : u"English") + "), viewer type <code>" +
                   FormatHtmlText(report.strViewerType) + "</code>, " +
                   CountThings(report.astrEntries.GetSize(), u"document", u"documents") + u".</p>\n");
    }
    if (report.bSettingsRead && report.astrEntries.GetSize() == 1) {
        sink.Write("<p class=\"single\">With one document there is no menu: starting the menu opens <a href=\"#" +
                   FormatEntryId(1) + u"\">" + FormatHtmlText(QuoteVisibly(report.astrEntries[0])) +
                   "</a> at once.</p>\n</section>\n");
        return;
    }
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
               "<p>With the disc's folder as <code>&lt;disc&gt;</code>, in the menu's order.</p>\n"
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
    const char16_t* const apszHead[] = {
        u"<tr class=\"finding\" data-severity=\"", pszName, u"\"><td class=\"severity ", pszName,
        u"\"><svg aria-hidden=\"true\"><use href=\"#icon-", pszName, u"\"/></svg>", GetSeverityWord(finding.severity),
        u"</td><td class=\"code\"><code>", finding.pszCode, u"</code></td><td class=\"entry\">"};
    for (const char16_t* psz : apszHead)
        strHtml += psz;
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
    strHtml += u"</td><td>";
    AppendHtmlText(strHtml, finding.strMessage);
    CString strFix = DescribeFix(finding, report);
    if (!strFix.IsEmpty()) {
        strHtml += "<br><span class=\"fix\">Pagecheck fix: ";
        AppendHtmlText(strHtml, strFix);
        strHtml += u".</span>";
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

CString DescribeProgram(const CProgramHeader& header)
{
    if (header.format == kProgramUnreadable)
        return "cannot be read";
    if (header.format == kProgramNotWindows)
        return "not a Windows program";
    return CString(header.b64Bit ? u"64-bit" : u"32-bit") +
           (header.bGui ? " Windows GUI program" : " Windows console program");
}

CString DescribeMedium(const CDiscReport& report)
{
    uint64_t nBytes = report.GetMasteredBytes();
    CString strHtml = "<meter min=\"0\" max=\"" + FormatNumber((long long)report.nMediumBytes) + "\" value=\"" +
                      FormatNumber((long long)nBytes) + "\" optimum=\"0\" high=\"" +
                      FormatNumber((long long)report.nMediumBytes) + "\"></meter> " + FormatHtmlText(DescribeFill(report));
    if (IsTooLargeForMedium(report))
        return strHtml + ": <span class=\"error\">" + DescribeRoom(report) + u"</span>";
    return strHtml + u", " + DescribeRoom(report);
}

CString DescribeFact(const char16_t* pszName, const CString& strHtml)
{
    return "<tr><th scope=\"row\">" + CString(pszName) + u"</th><td>" + strHtml + u"</td></tr>\n";
}

void WriteDisc(const CDiscReport& report, CReportSink& sink)
{
    sink.Write("<section id=\"disc\">\n<h2>Disc</h2>\n<table class=\"facts\"><tbody>\n");
    if (report.bImage)
        sink.Write(DescribeFact(u"Image", FormatHtmlText(DescribeImage(report.image))));
    sink.Write(DescribeFact(u"Size", FormatSize(report.nDiscBytes) + u" in " +
                                         CountThings(report.nDiscFiles, u"file", u"files")));
    sink.Write(DescribeFact(u"Medium", report.strMedium.IsEmpty() ? CString("not given (--media)")
                                                                  : DescribeMedium(report)));
    if (report.bAutorun) {
        sink.Write(DescribeFact(u"Autorun starts", u"<code>" + FormatHtmlText(report.strAutorunStarts) + u"</code>"));
        sink.Write(DescribeFact(u"Autorun label", FormatHtmlText(QuoteVisibly(report.strAutorunLabel))));
        sink.Write(DescribeFact(u"Autorun icon", u"<code>" + FormatHtmlText(report.strAutorunIcon) + u"</code>"));
    } else {
        sink.Write(DescribeFact(u"Autorun", u"none"));
    }
    sink.Write(DescribeFact(u"USB stick", FormatHtmlText(kUsbStickNote)));
    sink.Write(u"</tbody></table>\n");
    if (report.programs.GetSize() > 0) {
        sink.Write("<table><thead><tr><th scope=\"col\">Program</th><th scope=\"col\">Kind</th>"
                   "<th scope=\"col\">Signature</th></tr></thead><tbody>\n");
        for (INT_PTR i = 0; i < report.programs.GetSize(); ++i) {
            const CProgramFacts& program = report.programs[i];
            bool bWindows = program.header.format == kProgramWindows;
            sink.Write(u"<tr><td><code>" + FormatHtmlText(program.strName) + u"</code></td><td>" +
                       DescribeProgram(program.header) + u"</td><td>" +
                       (!bWindows                ? u"\u2014"
                        : program.header.bSigned ? u"<span class=\"ok\">signed</span>"
                                                 : u"<span class=\"note\">not signed</span>") +
                       u"</td></tr>\n");
        }
        sink.Write("</tbody></table>\n<p class=\"aside\">Pagecheck sees whether a signature is there; it does "
                   "not validate it.</p>\n");
    }
    sink.Write(u"</section>\n");
}

}  // namespace

void WriteHtmlReport(const CString& strDisc, const CDiscReport& report, CReportSink& sink)
{
    CString strDiscName = GetDiscName(strDisc, report);
    WriteHead(strDiscName, report, sink);
    WriteMenu(report, sink);
    WriteOpens(report, sink);
    WriteFindings(report, sink);
    WriteDisc(report, sink);
    sink.Write("</main>\n<footer><p>Checked by Pagecheck " + CString(GetCheckerVersion()) + " on " +
               FormatUtcTime(GetCheckTime()) + u".</p></footer>\n</body>\n</html>\n");
}
