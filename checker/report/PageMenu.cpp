// The menu as a page for readers without Windows: the menu's own items, linked to their files.
#include "PageMenu.h"

#include "disc/DiscNames.h"
#include "disc/DocumentTypes.h"
#include "HtmlText.h"
#include "Memory.h"
#include "res/UserTexts.h"
#include "settings/SettingsParser.h"
#include "settings/SettingsText.h"
#include "Utf8Sink.h"
#include "Utf8.h"

#include <limits.h>

namespace {

// The style sheet, from PageMenu.css as the build embeds it
// (cmake/EmbedText.cmake): one line.
const char kStyle[] =
#include "PageMenuStyle.inc"
    ;

// The page's own texts in the menu's language; the title is the menu's
// caption (GetUserTexts).
struct CPageTexts {
    const char16_t* pszLanguage;      // the lang attribute
    const char16_t* pszOtherPrograms;  // under the list, where a document is of a type browsers do not show
    const char16_t* pszWindowsBefore;  // the line for Windows users, before the menu program's name...
    const char16_t* pszWindowsAfter;   // ...and after it
};

const CPageTexts kEnglish = {
    kEnglishLanguage,
    u"Documents that a browser cannot show, such as presentations and branded PDF files, open in your own "
    u"programs for them, if you have any.",
    u"On Windows, the document menu may start by itself when the disc goes in; if it does not, double-click ",
    u" at the top of the disc.",
};

const CPageTexts kRussian = {
    kRussianLanguage,
    u"Документы, которые браузер не показывает, например презентации и фирменные файлы PDF, открываются в "
    u"ваших программах для них, если они у вас есть.",
    u"В Windows меню документов может открыться само, когда вы вставите диск; если этого не произошло, дважды "
    u"щёлкните ",
    u" в корне диска.",
};

// The types of document that browsers show themselves.
const char16_t* const kBrowserTypes[] = {u".pdf", u".htm", u".html", u".txt"};

bool IsShownByBrowsers(const CString& strName)
{
    for (const char16_t* pszType : kBrowserTypes) {
        if (EndsWithNoCase(strName, pszType))
            return true;
    }
    return false;
}

void WriteHead(const CUserTexts& texts, const CPageTexts& page, CReportSink& sink)
{
    CString strHtml = "<!DOCTYPE html>\n<html lang=\"";
    strHtml += page.pszLanguage;
    strHtml += "\">\n<head>\n<meta charset=\"utf-8\">\n<meta http-equiv=\"Content-Security-Policy\" content=\"";
    strHtml += kContentSecurityPolicy;
    strHtml += "\">\n<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>";
    strHtml += texts.pszDialogCaption;
    strHtml += u"</title>\n<style>";
    strHtml += kStyle;
    strHtml += u"</style>\n</head>\n<body>\n<main>\n<h1>";
    strHtml += texts.pszDialogCaption;
    strHtml += "</h1>\n<ul class=\"menu\">\n";
    sink.Write(strHtml);
}

// Appends the line of a document or folder item: a link to the file or
// folder that the disc holds at its path, or its text alone where the disc
// holds none. Sets bOtherPrograms for a document that browsers do not show.
void AppendLinkedItem(CString& strHtml, const CMenuItem& item, const CDiscTree& disc, const char16_t* pszFolder,
                      bool& bOtherPrograms)
{
    bool bExactCase = true;
    const CDiscNode* pNode = disc.Find(disc.GetRoot(), pszFolder + (u"\\" + item.strPath), bExactCase);
    strHtml += item.kind == kItemFolder ? "<li class=\"folder\">" : "<li class=\"document\">";
    if (pNode == nullptr) {
        strHtml += "<span class=\"missing\">";
        AppendHtmlText(strHtml, item.strText);
        strHtml += u"</span></li>\n";
        return;
    }
    bOtherPrograms = bOtherPrograms || (!pNode->bFolder && !IsShownByBrowsers(pNode->strName));
    strHtml += "<a href=\"";
    AppendHtmlHref(strHtml, GetDiscPath(pNode));
    strHtml += pNode->bFolder ? u"/\">" : u"\">";
    AppendHtmlText(strHtml, item.strText);
    strHtml += u"</a></li>\n";
}

}  // namespace

const char16_t* GetPageMenuName(const CString& strLanguage)
{
    return IsRussian(strLanguage) ? kRussianPageMenuName : kPageMenuName;
}

const CDiscNode* FindPageMenu(const CDiscTree& disc, const char16_t* pszName)
{
    const CDiscNode* pNode = disc.FindChild(disc.GetRoot(), pszName);
    return pNode != nullptr && !pNode->bFolder ? pNode : nullptr;
}

void WritePageMenu(const CString& strLanguage, const CString& strViewerType, const COwnedArray<CMenuItem>& items,
                   const CDiscTree& disc, const CString& strMenuName, CReportSink& sink)
{
    bool bRussian = IsRussian(strLanguage);
    const CPageTexts& page = bRussian ? kRussian : kEnglish;
    WriteHead(GetUserTexts(bRussian), page, sink);
    // The folder the menu's viewers open the entries in, of the type as its
    // writer meant it, as the check judges the entries.
    const char16_t* pszFolder = GetDocumentFolderName(GetMeantViewerType(strViewerType));
    bool bOtherPrograms = false;
    // Each group's list is left open until an item of its level or above
    // follows: a list, not recursion, however deep the folders go.
    int nOpen = 0;
    CString strHtml;
    for (INT_PTR i = 0; i < items.GetSize(); ++i) {
        const CMenuItem& item = items[i];
        strHtml.Truncate(0);
        for (; nOpen >= item.nLevel; --nOpen)
            strHtml += u"</ul></details></li>\n";
        if (item.kind != kItemGroup) {
            AppendLinkedItem(strHtml, item, disc, pszFolder, bOtherPrograms);
        } else {
            // As in the menu, the first item opens expanded. A group always
            // holds the items of its run.
            strHtml += i == 0 ? "<li class=\"group\"><details open><summary>" : "<li class=\"group\"><details><summary>";
            AppendHtmlText(strHtml, item.strText);
            strHtml += u"</summary><ul>\n";
            nOpen = item.nLevel;
        }
        sink.Write(strHtml);
    }
    strHtml.Truncate(0);
    for (; nOpen > 0; --nOpen)
        strHtml += u"</ul></details></li>\n";
    strHtml += u"</ul>\n";
    if (bOtherPrograms) {
        strHtml += "<p class=\"other\">";
        strHtml += page.pszOtherPrograms;
        strHtml += u"</p>\n";
    }
    strHtml += "<p class=\"windows\">";
    strHtml += page.pszWindowsBefore;
    AppendHtmlText(strHtml, strMenuName);
    strHtml += page.pszWindowsAfter;
    strHtml += u"</p>\n</main>\n</body>\n</html>\n";
    sink.Write(strHtml);
}

const char16_t* ComposePageMenu(const BYTE* pSettingsBytes, size_t nSettingsBytes, const CDiscTree& disc,
                     const CString& strMenuName, CArray<char>& bytes)
{
    CString strLanguage, strViewerType;
    CStringArray astrEntries;
    if (!ParseSettings(pSettingsBytes, nSettingsBytes, strLanguage, strViewerType, astrEntries))
        AfxFailOutOfMemory();
    COwnedArray<CMenuItem> items;
    PreviewMenu(astrEntries, items);
    CUtf8Sink sink;
    WritePageMenu(strLanguage, strViewerType, items, disc, strMenuName, sink);
    sink.TakeBytes(bytes);
    return GetPageMenuName(strLanguage);
}

namespace {

bool HasAt(const CString& strText, int i, const char16_t* psz)
{
    for (; *psz != 0; ++psz, ++i) {
        if (i >= strText.GetLength() || strText[i] != *psz)
            return false;
    }
    return true;
}

int CountOccurrences(const CString& strText, const char16_t* psz)
{
    int nCount = 0;
    for (int i = 0; i < strText.GetLength(); ++i)
        nCount += HasAt(strText, i, psz);
    return nCount;
}

// The text of an item's line without its tags, as AppendHtmlText wrote it,
// its three references read back.
CString ReadLineText(const CString& strLine)
{
    static const char16_t* const kReferences[][2] = {{u"&lt;", u"<"}, {u"&gt;", u">"}, {u"&amp;", u"&"}};
    CString strText;
    bool bInTag = false;
    for (int i = 0; i < strLine.GetLength(); ++i) {
        char16_t ch = strLine[i];
        if (ch == u'<' || ch == u'>') {
            bInTag = ch == u'<';
            continue;
        }
        if (bInTag)
            continue;
        const char16_t* const* pReference = nullptr;
        for (const auto& reference : kReferences) {
            if (HasAt(strLine, i, reference[0]))
                pReference = reference;
        }
        strText += pReference != nullptr ? *pReference[1] : ch;
        i += pReference != nullptr ? StringLength(pReference[0]) - 1 : 0;
    }
    return strText;
}

int ReadHexDigit(char16_t ch)
{
    return ch >= u'0' && ch <= u'9' ? ch - u'0' : ch >= u'A' && ch <= u'F' ? ch - u'A' + 10
                                             : ch >= u'a' && ch <= u'f' ? ch - u'a' + 10
                                                                        : -1;
}

// The disc's path that the line's link leads to, as AppendHtmlHref encoded
// it, with "\" between names; empty for a line without a link. Only a tag
// holds the link: the item's text, which holds no "<" or ">", may hold the
// same letters.
CString ReadLinkPath(const CString& strLine)
{
    const char16_t kHref[] = u"href=\"";
    int iStart = 0;
    for (bool bInTag = false; iStart < strLine.GetLength() && !(bInTag && HasAt(strLine, iStart, kHref)); ++iStart)
        bInTag = strLine[iStart] == u'<' || (bInTag && strLine[iStart] != u'>');
    CArray<char> utf8;
    for (int i = iStart + StringLength(kHref); i < strLine.GetLength() && strLine[i] != u'"'; ++i) {
        int nHigh = i + 2 < strLine.GetLength() && strLine[i] == u'%' ? ReadHexDigit(strLine[i + 1]) : -1;
        int nLow = nHigh >= 0 ? ReadHexDigit(strLine[i + 2]) : -1;
        if (nLow >= 0) {
            utf8.Add(char(nHigh * 16 + nLow));
            i += 2;
        } else {
            AppendUtf8(utf8, strLine[i] == u'/' ? u"\\" : strLine.GetString() + i, 1);
        }
    }
    CString strPath;
    if (!ConvertUtf8ToUtf16(utf8.GetData(), int(utf8.GetSize()), strPath))
        AfxFailOutOfMemory();
    return strPath;
}

}  // namespace

void ReadPageMenuItems(const char* pBytes, size_t nBytes, COwnedArray<CPageMenuItem>& items)
{
    CString strPage;
    if (nBytes > INT_MAX || !ConvertUtf8ToUtf16(pBytes, int(nBytes), strPage))
        return;
    // The lists open around a line tell the level of the items in it.
    int nDepth = 0;
    for (int iStart = 0; iStart < strPage.GetLength();) {
        int iEnd = strPage.Find(u'\n', iStart);
        if (iEnd < 0)
            iEnd = strPage.GetLength();
        CString strLine(strPage.GetString() + iStart, iEnd - iStart);
        iStart = iEnd + 1;
        if (HasAt(strLine, 0, u"<li"))
            items.Add(new CPageMenuItem{strLine, nDepth, ReadLineText(strLine), ReadLinkPath(strLine)});
        nDepth += CountOccurrences(strLine, u"<ul") - CountOccurrences(strLine, u"</ul>");
    }
}
