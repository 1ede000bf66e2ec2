// The report as JSON, for the publisher's own tools.
#include "Reports.h"

#include "CheckerVersion.h"
#include "FixWords.h"
#include "ReportWords.h"
#include "TextFormat.h"
#include "disc/DiscName.h"
#include "disc/VolumeLabel.h"
#include "KindRows.h"
#include "settings/SettingsText.h"
#include "Utf8.h"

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

// Writes the list as the JSON array of the name, one element a line;
// appendElement appends an element's object to the text of its line.
template <typename LIST, typename APPEND>
void WriteJsonArray(const char16_t* pszName, const LIST& list, CReportSink& sink, APPEND appendElement)
{
    sink.Write(u"  \"" + CString(pszName) + u"\": [");
    CString strLine;
    for (INT_PTR i = 0; i < list.GetSize(); ++i) {
        strLine.Truncate(0);
        strLine += i == 0 ? u"\n    " : u",\n    ";
        appendElement(strLine, list[i]);
        sink.Write(strLine);
    }
    sink.Write(list.GetSize() == 0 ? u"],\n" : u"\n  ],\n");
}

// The image's size, file systems and the tree read, the one Windows reads.
CString DescribeJsonImage(const CImageSystems& image)
{
    return "{\"bytes\": " + FormatNumber((long long)image.nImageBytes) + ", \"udf\": " +
           (!image.bUdf ? CString(u"false")
            : image.nUdfRevision != 0 ? JsonString(FormatUdfRevision(image.nUdfRevision))
                                      : CString(u"true")) +
           ", \"iso9660\": " + JsonBool(image.bIso9660) + ", \"joliet\": " + JsonBool(image.bJoliet) +
           ", \"rockRidge\": " + JsonBool(image.bRockRidge) + ", \"read\": \"" +
           GetTreeId(ChooseWindowsTree(image)) + u"\"}";
}

void AppendMenuItem(CString& strJson, const CMenuItem& item)
{
    strJson += "{\"level\": ";
    strJson += FormatNumber(item.nLevel);
    strJson += ", \"text\": ";
    AppendJsonString(strJson, item.strText);
    strJson += ", \"kind\": \"";
    strJson += GetKindName(item.kind);
    strJson += u"\"";
    strJson += ", \"entry\": ";
    strJson += FormatNumber(item.iEntry);
    if (item.kind != kItemGroup) {
        strJson += ", \"path\": ";
        AppendJsonString(strJson, item.strPath);
    }
    strJson += u"}";
}

void AppendOpen(CString& strJson, const COpenRecord& open)
{
    strJson += "{\"path\": ";
    AppendJsonString(strJson, open.strPath);
    strJson += ", \"starts\": [";
    for (INT_PTR j = 0; j < open.starts.GetSize(); ++j) {
        const CLaunch& launch = open.starts[j];
        strJson += j == 0 ? "{\"file\": " : ", {\"file\": ";
        AppendJsonString(strJson, launch.strFile);
        strJson += ", \"parameters\": ";
        AppendJsonString(strJson, launch.strParameters);
        strJson += ", \"directory\": ";
        AppendJsonString(strJson, launch.strDirectory);
        strJson += u"}";
    }
    strJson += "], \"association\": ";
    strJson += JsonBool(open.bAssociation);
    strJson += u"}";
}

// Each edit kind with its name in JSON, in the order of EditKind.
struct CEditName {
    EditKind kind;
    const char16_t* pszName;
};

constexpr CEditName kEditNames[] = {
    {kEditEntry, u"replace"},
    {kEditLanguage, u"replace"},
    {kEditViewerType, u"replace"},
    {kEditRemoveEntry, u"remove"},
    {kEditMoveEntry, u"move"},
    {kEditArrange, u"arrange"},
    {kEditRemoveMark, u"remove-byte-order-mark"},
    {kEditConvert, u"convert"},
    {kEditCut, u"cut-at-zero-byte"},
    {kEditDropInvalid, u"remove-invalid-utf8"},
    {kEditWritePage, u"write-page-menu"},
    {kEditRemovePage, u"remove-page-menu"},
};

static_assert(AreRowsInKindOrder(kEditNames, kEditKindCount), "every edit kind has its row, in order");

void AppendEdit(CString& strJson, const CSettingsEdit& edit, const CDiscReport& report)
{
    strJson += "{\"edit\": \"";
    strJson += kEditNames[edit.kind].pszName;
    strJson += u"\"";
    if (edit.kind == kEditLanguage || edit.kind == kEditViewerType || edit.kind == kEditEntry)
        strJson += edit.kind == kEditLanguage     ? ", \"token\": \"language\""
                   : edit.kind == kEditViewerType ? ", \"token\": \"viewerType\""
                                                  : ", \"token\": \"entry\"";
    if (edit.iEntry > 0) {
        strJson += ", \"entry\": ";
        strJson += FormatNumber(edit.iEntry);
    }
    if (edit.kind == kEditMoveEntry) {
        strJson += ", \"after\": ";
        strJson += FormatNumber(edit.iAfter);
    }
    if (edit.kind == kEditArrange) {
        strJson += ", \"order\": [";
        for (INT_PTR i = 0; i < report.aFixOrder.GetSize(); ++i) {
            strJson += i > 0 ? u", " : u"";
            strJson += FormatNumber(report.aFixOrder[i]);
        }
        strJson += u"]";
    }
    if (edit.kind == kEditConvert || edit.kind == kEditWritePage || edit.kind == kEditRemovePage) {
        strJson += edit.kind == kEditConvert ? ", \"from\": " : ", \"name\": ";
        AppendJsonString(strJson, edit.strText);
    } else if (!edit.strText.IsEmpty()) {
        strJson += ", \"text\": ";
        AppendJsonString(strJson, edit.strText);
    }
    strJson += u"}";
}

void AppendFinding(CString& strJson, const CFinding& finding, const CDiscReport& report)
{
    strJson += "{\"severity\": \"";
    strJson += GetSeverityName(finding.severity);
    strJson += "\", \"code\": \"";
    strJson += finding.pszCode;
    strJson += u"\"";
    if (finding.iEntry > 0) {
        strJson += ", \"entry\": ";
        strJson += FormatNumber(finding.iEntry);
        strJson += ", \"entryText\": ";
        AppendJsonString(strJson, finding.strEntry);
    }
    if (!finding.strPath.IsEmpty()) {
        strJson += ", \"path\": ";
        AppendJsonString(strJson, finding.strPath);
    }
    if (!finding.entries.IsEmpty()) {
        strJson += ", \"entries\": [";
        for (INT_PTR i = 0; i < finding.entries.GetSize(); ++i) {
            const CFindingEntry& entry = finding.entries[i];
            strJson += i > 0 ? ", {\"entry\": " : "{\"entry\": ";
            strJson += FormatNumber(entry.iEntry);
            strJson += ", \"entryText\": ";
            AppendJsonString(strJson, entry.strEntry);
            if (!entry.strPath.IsEmpty()) {
                strJson += ", \"path\": ";
                AppendJsonString(strJson, entry.strPath);
            }
            strJson += u"}";
        }
        strJson += u"]";
    }
    strJson += ", \"message\": ";
    AppendJsonString(strJson, finding.strMessage);
    if (!finding.edits.IsEmpty()) {
        strJson += ", \"fix\": {\"text\": ";
        AppendJsonString(strJson, DescribeFix(finding, report));
        strJson += ", \"edits\": [";
        for (INT_PTR i = 0; i < finding.edits.GetSize(); ++i) {
            strJson += i > 0 ? u", " : u"";
            AppendEdit(strJson, finding.edits[i], report);
        }
        strJson += u"]}";
    }
    strJson += u"}";
}

}  // namespace

void WriteJsonReport(const CString& strDisc, const CDiscReport& report, CReportSink& sink)
{
    sink.Write("{\n  \"version\": " + JsonString(GetCheckerVersion()) + u",\n");
    sink.Write("  \"settings\": {\"language\": " + JsonString(report.strLanguage) + ", \"russian\": " +
               JsonBool(IsRussian(report.strLanguage)) + ", \"viewerType\": " + JsonString(report.strViewerType) +
               ", \"documents\": " + FormatNumber(report.astrEntries.GetSize()) + u"},\n");
    CString strName = GetDiscName(strDisc, report.strAutorunLabel);
    sink.Write("  \"disc\": {\"name\": " + JsonString(strName) +
               ", \"shownLabel\": " + JsonString(GetShownVolumeLabel(strName)) + ", \"bytes\": " + FormatNumber((long long)report.nDiscBytes) + ", \"files\": " +
               FormatNumber(report.nDiscFiles) + ", \"autorun\": " +
               (report.bAutorun ? "{\"starts\": " + JsonString(report.strAutorunStarts) +
                                      ", \"label\": " + JsonString(report.strAutorunLabel) +
                                      ", \"icon\": " + JsonString(report.strAutorunIcon) + u"}"
                                : CString(u"null")) +
               ", \"pageMenu\": " + (report.strPageMenu.IsEmpty() ? CString(u"null") : JsonString(report.strPageMenu)) +
               ", \"image\": " + (report.bImage ? DescribeJsonImage(report.image) : CString(u"null")) + u"},\n");
    WriteJsonArray(u"menu", report.items, sink, AppendMenuItem);
    WriteJsonArray(u"opens", report.opens, sink, AppendOpen);
    WriteJsonArray(u"findings", report.findings, sink,
                   [&](CString& strJson, const CFinding& finding) { AppendFinding(strJson, finding, report); });
    sink.Write("  \"summary\": {\"errors\": " + FormatNumber(report.CountFindings(kError)) + ", \"warnings\": " +
               FormatNumber(report.CountFindings(kWarning)) + ", \"notes\": " +
               FormatNumber(report.CountFindings(kNote)) + u"}\n}\n");
}
