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

const char kStyle[] =
    ":root{color:#1b1b1b;background:#fff;font:1rem/1.45 system-ui,\"Segoe UI\",\"DejaVu Sans\",sans-serif}"
    "body{margin:0 auto;padding:1rem 1.25rem;max-width:64rem}"
    "h1{font-size:1.5rem;margin:0 0 .25rem}h2{font-size:1.2rem;margin:2rem 0 .5rem;border-bottom:2px solid #d0d4da}"
    "table{border-collapse:collapse;width:100%;margin:.5rem 0}"
    // Texts from the disc keep their blanks, as the menu shows them; a path
    // breaks only where it has a line break opportunity (AppendHtmlPath).
    "h1,p,th,td{white-space:pre-wrap}"
    "th,td{text-align:left;vertical-align:top;padding:.3rem .5rem;border:1px solid #c4c8ce;overflow-wrap:break-word}"
    ".severity,td.code{white-space:nowrap;overflow-wrap:normal}"
    "thead th{background:#eef0f3;overflow-wrap:normal}tbody th{background:#f6f7f9;font-weight:600}"
    "code{font-family:ui-monospace,Consolas,\"DejaVu Sans Mono\",monospace;font-size:.92em}"
    ".summary{font-size:1.1rem;margin:.25rem 0 0}"
    ".error{color:#a1000e}.warning{color:#7a4700}.note{color:#00508f}.ok{color:#1d6b2c}"
    ".severity{font-weight:600}.severity svg{width:1em;height:1em;vertical-align:-.15em;margin-right:.3em}"
    "tr[data-severity=error] td:first-child{border-left:4px solid #a1000e}"
    "tr[data-severity=warning] td:first-child{border-left:4px solid #b26b00}"
    "tr[data-severity=note] td:first-child{border-left:4px solid #00508f}"
    ".steps td,.steps tbody th,td.entry{white-space:pre}"
    ".steps td{font-family:ui-monospace,Consolas,\"DejaVu Sans Mono\",monospace;font-size:.92em}"
    ".steps td:first-child{white-space:nowrap;overflow-wrap:normal;font:inherit}"
    ".aside,.steps small{color:#44484e;font-style:italic;font-size:1em}"
    ".steps tr.aside td{white-space:normal;font:inherit;font-style:italic}"
    ":target{outline:3px solid #00508f;outline-offset:-3px}"
    "meter{width:min(30rem,100%);height:1.25rem}"
    ".facts th{width:12rem}td.entry{min-width:8rem}"
    "footer{margin-top:2rem;border-top:1px solid #d0d4da;color:#44484e;font-size:.9rem}"
    // The drawing of the menu, at its size in pixels.
    ".menu{margin:.5rem 0;overflow-x:auto}.menu figcaption{font-size:.9rem;color:#44484e}"
    ".screen{box-sizing:border-box;color:#000;font:11px/16px Tahoma,\"MS Shell Dlg 2\",\"DejaVu Sans\",sans-serif}"
    ".window{box-sizing:border-box;height:100%;border:1px solid #5a7ea8;background:#f0f0f0;"
    "box-shadow:0 2px 10px rgba(0,0,0,.3)}"
    ".caption{display:flex;align-items:center;background:#fff;font:12px \"Segoe UI\",Tahoma,sans-serif}"
    ".caption .icon{width:16px;height:16px;margin:0 6px 0 8px}.caption .title{flex:1;white-space:nowrap}"
    ".caption .close{width:46px;text-align:center;font-size:10px}"
    ".client{position:relative;overflow:hidden}"
    ".treebox{position:absolute;left:0;top:0;box-sizing:border-box;border:1px solid #828790;background:#fff;"
    "overflow:auto}"
    ".tree,.tree ul{list-style:none;margin:0;padding:0}"
    ".tree li{position:relative;padding-left:19px;white-space:nowrap;line-height:16px}"
    ".tree li::before{content:\"\";position:absolute;left:9px;top:0;bottom:0;border-left:1px dotted #a0a0a0}"
    ".tree li:last-child::before{bottom:auto;height:8px}"
    ".tree li::after{content:\"\";position:absolute;left:10px;top:8px;width:8px;border-top:1px dotted #a0a0a0}"
    ".tree .row{display:flex;align-items:center;height:16px}"
    ".tree .icon{width:16px;height:16px;flex:none}"
    ".tree .text{padding:0 2px;margin-left:3px;line-height:14px;white-space:pre}"
    ".tree .selected>.row .text{background:#0078d7;color:#fff}"
    ".tree .box{display:none}"
    ".tree .collapsed>.row .box,.tree .expanded>.row .box{display:block;position:absolute;left:5px;top:4px;"
    "width:7px;height:7px;border:1px solid #919191;background:#fff;z-index:1}"
    ".tree .box::before{content:\"\";position:absolute;left:1px;top:3px;width:5px;height:1px;background:#000}"
    ".tree .collapsed>.row .box::after{content:\"\";position:absolute;left:3px;top:1px;width:1px;height:5px;"
    "background:#000}"
    ".button{position:absolute;box-sizing:border-box;display:flex;align-items:center;justify-content:center;"
    "border:1px solid #adadad;background:#e1e1e1}"
    ".button.default{border:2px solid #0078d7}"
    "@media print{@page{size:A4;margin:15mm}body{max-width:none;padding:0}.window{box-shadow:none}"
    "h2{break-after:avoid}tr{break-inside:avoid}.menu{overflow:visible}}";

// The icons: the menu's own, drawn after the menu's icon files, and one for
// each severity.
const char kSymbols[] =
    "<svg class=\"symbols\" width=\"0\" height=\"0\" style=\"position:absolute\" aria-hidden=\"true\"><defs>"
    "<radialGradient id=\"pearl\" cx=\".375\" cy=\".34\" r=\".6\"><stop offset=\"0\" stop-color=\"#fdfdff\"/>"
    "<stop offset=\"1\" stop-color=\"#b0b4c0\"/></radialGradient>"
    "<linearGradient id=\"folder-back\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"#eeba3a\"/>"
    "<stop offset=\"1\" stop-color=\"#d6961c\"/></linearGradient>"
    "<linearGradient id=\"folder-front\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"#ffe276\"/>"
    "<stop offset=\"1\" stop-color=\"#f6be34\"/></linearGradient></defs>"
    "<symbol id=\"icon-document\" viewBox=\"0 0 16 16\"><circle cx=\"8.4\" cy=\"8.6\" r=\"6.5\" opacity=\".18\"/>"
    "<circle cx=\"8\" cy=\"8\" r=\"6\" fill=\"url(#pearl)\" stroke=\"#808492\"/>"
    "<path d=\"M2.6 6A5.75 5.75 0 1 0 13 5.1\" fill=\"none\" stroke=\"#245cce\" stroke-width=\"1.6\"/></symbol>"
    "<symbol id=\"icon-folder\" viewBox=\"0 0 16 16\"><g stroke=\"#8a5c0c\" stroke-linejoin=\"round\">"
    "<path d=\"M1.5 2.5h4.5l1 2h8.5v9.5h-14z\" fill=\"url(#folder-back)\"/>"
    "<path d=\"M1.5 6.5h14v7.5h-14z\" fill=\"url(#folder-front)\"/></g>"
    "<path d=\"M2.5 7.5h12\" stroke=\"#fff6c4\"/></symbol>"
    "<symbol id=\"icon-menu\" viewBox=\"0 0 32 32\"><g stroke=\"#8a5c0c\" stroke-linejoin=\"round\">"
    "<path d=\"M1 9h9l2 3h13v17h-24z\" fill=\"url(#folder-back)\"/></g>"
    "<path d=\"M12.1 23.3A16 16 0 0 1 23.6 9.6\" fill=\"none\" stroke=\"#24962c\" stroke-width=\"4.6\"/>"
    "<path d=\"M21.5 4l9.8 3.4-6.5 8.1z\" fill=\"#24962c\" stroke=\"#12601a\"/>"
    "<path d=\"M7 18h24l-6 11h-24z\" fill=\"url(#folder-front)\" stroke=\"#8a5c0c\" stroke-linejoin=\"round\"/></symbol>"
    "<symbol id=\"icon-error\" viewBox=\"0 0 16 16\"><circle cx=\"8\" cy=\"8\" r=\"7.5\" fill=\"#a1000e\"/>"
    "<path d=\"M5 5l6 6M11 5l-6 6\" stroke=\"#fff\" stroke-width=\"2\"/></symbol>"
    "<symbol id=\"icon-warning\" viewBox=\"0 0 16 16\"><path d=\"M8 .8l7.6 14H.4z\" fill=\"#b26b00\"/>"
    "<path d=\"M8 5.5v5M8 12v1.6\" stroke=\"#fff\" stroke-width=\"2\"/></symbol>"
    "<symbol id=\"icon-note\" viewBox=\"0 0 16 16\"><circle cx=\"8\" cy=\"8\" r=\"7.5\" fill=\"#00508f\"/>"
    "<path d=\"M8 7v5.5M8 3.5v1.8\" stroke=\"#fff\" stroke-width=\"2\"/></symbol></svg>\n";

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
    sink.Write(kSymbols);
    INT_PTR nErrors = report.CountFindings(kError);
    sink.Write("<header>\n<h1>Disc " + FormatHtmlText(QuoteVisibly(strDiscName)) +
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
