#include "Reports.h"

#include "TextFormat.h"
#include "viewers/ViewerFactory.h"

namespace {

// A JSON string: quotes, backslashes and control characters escaped, every
// other character as it is.
bool IsEscapedInJson(char16_t ch)
{
    return ch == u'"' || ch == u'\\' || ch < 0x20;
}

// Appends the text as a JSON string: quotes, backslashes and control
// characters escaped, every other character as it is. The report appends
// into one text per piece, so that a million entries cost no copies.
void AppendJsonString(CString& strJson, const CString& str)
{
    static const char16_t kHex[] = u"0123456789abcdef";
    strJson += u'"';
    int iFirst = 0;
    while (iFirst < str.GetLength() && !IsEscapedInJson(str[iFirst]))
        ++iFirst;
    if (iFirst == str.GetLength()) {
        strJson += str;
    } else {
        strJson += CString(str.GetString(), iFirst);
        for (int i = iFirst; i < str.GetLength(); ++i) {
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
    }
    strJson += u'"';
}

CString JsonString(const CString& str)
{
    CString strJson;
    AppendJsonString(strJson, str);
    return strJson;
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
    CString strItem;
    for (INT_PTR i = 0; i < report.items.GetSize(); ++i) {
        const CMenuItem& item = report.items[i];
        strItem.Truncate(0);
        strItem += i == 0 ? u"\n" : u",\n";
        strItem += u"    {\"level\": ";
        strItem += FormatNumber(item.nLevel);
        strItem += u", \"text\": ";
        AppendJsonString(strItem, item.strText);
        strItem += u", \"kind\": \"";
        strItem += GetKindName(item.kind);
        strItem += u"\"";
        if (item.kind != kItemGroup) {
            strItem += u", \"path\": ";
            AppendJsonString(strItem, item.strPath);
        }
        strItem += u"}";
        sink.Write(strItem);
    }
    sink.Write(report.items.GetSize() == 0 ? u"],\n" : u"\n  ],\n");
}

void WriteOpens(const CDiscReport& report, CReportSink& sink)
{
    sink.Write(u"  \"opens\": [");
    CString strOpen;
    for (INT_PTR i = 0; i < report.opens.GetSize(); ++i) {
        const COpenRecord& open = report.opens[i];
        strOpen.Truncate(0);
        strOpen += i == 0 ? u"\n" : u",\n";
        strOpen += u"    {\"path\": ";
        AppendJsonString(strOpen, open.strPath);
        strOpen += u", \"starts\": [";
        for (INT_PTR j = 0; j < open.starts.GetSize(); ++j) {
            const CLaunch& launch = open.starts[j];
            strOpen += j == 0 ? u"{\"file\": " : u", {\"file\": ";
            AppendJsonString(strOpen, launch.strFile);
            strOpen += u", \"parameters\": ";
            AppendJsonString(strOpen, launch.strParameters);
            strOpen += u", \"directory\": ";
            AppendJsonString(strOpen, launch.strDirectory);
            strOpen += u"}";
        }
        strOpen += u"], \"association\": ";
        strOpen += JsonBool(open.bAssociation);
        strOpen += u"}";
        sink.Write(strOpen);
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
               JsonBool(IsRussian(report.strLanguage)) + u", \"viewerType\": " + JsonString(report.strViewerType) +
               u", \"documents\": " + FormatNumber(report.astrEntries.GetSize()) + u"},\n");
    WriteMenu(report, sink);
    WriteOpens(report, sink);
    WriteFindings(report, sink);
    sink.Write(u"  \"summary\": {\"errors\": " + FormatNumber(report.CountFindings(kError)) + u", \"warnings\": " +
               FormatNumber(report.CountFindings(kWarning)) + u", \"notes\": " +
               FormatNumber(report.CountFindings(kNote)) + u"}\n}\n");
}
