#include "Reports.h"

#include "TextFormat.h"

namespace {

// A JSON string: quotes, backslashes and control characters escaped, every
// other character as it is.
CString JsonString(const CString& str)
{
    static const char16_t kHex[] = u"0123456789abcdef";
    CString strJson(u"\"");
    for (int i = 0; i < str.GetLength(); ++i) {
        char16_t ch = str[i];
        if (ch == u'"' || ch == u'\\') {
            strJson += u'\\';
            strJson += ch;
        } else if (ch < 0x20) {
            strJson += u"\\u00";
            strJson += kHex[ch >> 4];
            strJson += kHex[ch & 0xF];
        } else {
            strJson += ch;
        }
    }
    return strJson + u'"';
}

const char16_t* JsonBool(bool b)
{
    return b ? u"true" : u"false";
}

const char16_t* GetKindName(MenuItemKind kind)
{
    return kind == kItemDocument ? u"document" : kind == kItemFolder ? u"folder" : u"group";
}

void WriteMenu(const CDiscReport& report, CReportSink& sink)
{
    sink.Write(u"  \"menu\": [");
    for (INT_PTR i = 0; i < report.items.GetSize(); ++i) {
        const CMenuItem& item = report.items[i];
        CString strItem = CString(i == 0 ? u"\n" : u",\n") + u"    {\"level\": " + FormatNumber(item.nLevel) +
                          u", \"text\": " + JsonString(item.strText) + u", \"kind\": \"" + GetKindName(item.kind) +
                          u"\"";
        if (item.kind != kItemGroup)
            strItem += u", \"path\": " + JsonString(item.strPath);
        sink.Write(strItem + u"}");
    }
    sink.Write(report.items.GetSize() == 0 ? u"],\n" : u"\n  ],\n");
}

void WriteOpens(const CDiscReport& report, CReportSink& sink)
{
    sink.Write(u"  \"opens\": [");
    for (INT_PTR i = 0; i < report.opens.GetSize(); ++i) {
        const COpenRecord& open = report.opens[i];
        CString strOpen = CString(i == 0 ? u"\n" : u",\n") + u"    {\"path\": " + JsonString(open.strPath) +
                          u", \"starts\": [";
        for (INT_PTR j = 0; j < open.starts.GetSize(); ++j) {
            const CLaunch& launch = open.starts[j];
            strOpen += CString(j == 0 ? u"" : u", ") + u"{\"file\": " + JsonString(launch.strFile) +
                       u", \"parameters\": " + JsonString(launch.strParameters) + u", \"directory\": " +
                       JsonString(launch.strDirectory) + u"}";
        }
        sink.Write(strOpen + u"], \"association\": " + JsonBool(open.bAssociation) + u"}");
    }
    sink.Write(report.opens.GetSize() == 0 ? u"],\n" : u"\n  ],\n");
}

void WriteFindings(const CDiscReport& report, CReportSink& sink)
{
    sink.Write(u"  \"findings\": [");
    for (INT_PTR i = 0; i < report.findings.GetSize(); ++i) {
        const CFinding& finding = report.findings[i];
        CString strFinding = CString(i == 0 ? u"\n" : u",\n") + u"    {\"severity\": \"" +
                             GetSeverityName(finding.severity) + u"\", \"code\": \"" + finding.pszCode + u"\"";
        if (finding.iEntry > 0)
            strFinding += u", \"entry\": " + FormatNumber(finding.iEntry);
        sink.Write(strFinding + u", \"message\": " + JsonString(finding.strMessage) + u"}");
    }
    sink.Write(report.findings.GetSize() == 0 ? u"],\n" : u"\n  ],\n");
}

}  // namespace

void WriteJsonReport(const CDiscReport& report, CReportSink& sink)
{
    sink.Write(u"{\n  \"settings\": {\"language\": " + JsonString(report.strLanguage) + u", \"russian\": " +
               JsonBool(IsReportRussian(report)) + u", \"viewerType\": " + JsonString(report.strViewerType) +
               u", \"documents\": " + FormatNumber(report.astrEntries.GetSize()) + u"},\n");
    WriteMenu(report, sink);
    WriteOpens(report, sink);
    WriteFindings(report, sink);
    sink.Write(u"  \"summary\": {\"errors\": " + FormatNumber(report.CountFindings(kError)) + u", \"warnings\": " +
               FormatNumber(report.CountFindings(kWarning)) + u", \"notes\": " +
               FormatNumber(report.CountFindings(kNote)) + u"}\n}\n");
}
