// The menu's dialog drawn in HTML as it opens.
#include "HtmlMenu.h"

#include "HtmlText.h"
#include "TextFormat.h"
#include "res/UserTexts.h"
#include "ui/MenuLayout.h"
#include "settings/SettingsText.h"
#include "Utf8.h"

namespace {

CString Px(int n)
{
    return FormatNumber(n) + u"px";
}

const char16_t* GetIcon(const CMenuItem& item)
{
    return item.kind == kItemDocument ? u"#icon-document" : u"#icon-folder";
}

// Appends the item's row: its list element is left open for its children.
void AppendRow(CString& strHtml, const CMenuItem& item, const char16_t* pszClass)
{
    strHtml += u"<li";
    if (*pszClass != 0) {
        strHtml += " class=\"";
        strHtml += pszClass;
        strHtml += u"\"";
    }
    strHtml += "><span class=\"row\"><i class=\"box\"></i><svg class=\"icon\" aria-hidden=\"true\"><use href=\"";
    strHtml += GetIcon(item);
    strHtml += "\"/></svg><span class=\"text\">";
    AppendHtmlText(strHtml, item.strText);
    strHtml += u"</span></span>";
}

bool HasChildren(const COwnedArray<CMenuItem>& items, INT_PTR i)
{
    return i + 1 < items.GetSize() && items[i + 1].nLevel > items[i].nLevel;
}

// The tree as it opens: the top-level items, and the children of the first
// one, which the menu expands (TVE_EXPAND on the root item).
void WriteTree(const COwnedArray<CMenuItem>& items, CReportSink& sink)
{
    sink.Write("<ul class=\"tree\">");
    CString strHtml;
    for (INT_PTR i = 0; i < items.GetSize(); ++i) {
        const CMenuItem& item = items[i];
        if (item.nLevel != 1)
            continue;
        strHtml.Truncate(0);
        bool bExpanded = i == 0 && HasChildren(items, i);
        const char16_t* pszClass = bExpanded ? u"selected expanded" : i == 0 ? u"selected"
                                   : HasChildren(items, i)                 ? u"collapsed"
                                                                           : u"";
        AppendRow(strHtml, item, pszClass);
        if (bExpanded) {
            strHtml += u"<ul>";
            for (INT_PTR j = i + 1; j < items.GetSize() && items[j].nLevel > 1; ++j) {
                if (items[j].nLevel == 2) {
                    AppendRow(strHtml, items[j], HasChildren(items, j) ? u"collapsed" : u"");
                    strHtml += u"</li>";
                }
            }
            strHtml += u"</ul>";
        }
        strHtml += u"</li>";
        sink.Write(strHtml);
    }
    sink.Write(u"</ul>");
}

int CountTopLevelItems(const COwnedArray<CMenuItem>& items)
{
    int nTopLevelItems = 0;
    for (INT_PTR i = 0; i < items.GetSize() && nTopLevelItems < kMaxFittedRows; ++i)
        nTopLevelItems += items[i].nLevel == 1;
    return nTopLevelItems;
}

void AppendButton(CString& strHtml, const char16_t* pszClass, const CPlacement& placement, const char16_t* pszText)
{
    strHtml += "<span class=\"";
    strHtml += pszClass;
    strHtml += "\" style=\"left:";
    strHtml += Px(placement.x);
    strHtml += u";top:";
    strHtml += Px(placement.y);
    strHtml += u";width:";
    strHtml += Px(placement.cx);
    strHtml += u";height:";
    strHtml += Px(placement.cy);
    strHtml += u"\">";
    strHtml += pszText;
    strHtml += u"</span>";
}

}  // namespace

void WriteMenuDrawing(const CDiscReport& report, CReportSink& sink)
{
    // Without settings the menu shows an empty list in English.
    bool bRussian = report.bSettingsRead && IsRussian(report.strLanguage);
    const CUserTexts& texts = GetUserTexts(bRussian);

    // The menu's own arithmetic (ui/MenuLayout.h) at 96 DPI.
    COpeningLayout layout = GetOpeningLayout(int(CountTopLevelItems(report.items)));
    int cxWindow = layout.window.cx;
    int cyWindow = layout.window.cy;
    int cx = layout.client.cx;
    int cy = layout.client.cy;

    CString strHtml = "<figure class=\"menu\"><div class=\"screen\" style=\"width:";
    strHtml += Px(cxWindow);
    strHtml += u";height:";
    strHtml += Px(cyWindow);
    strHtml += ";padding:0 ";
    strHtml += Px(layout.nInvisibleBorder);
    strHtml += u" ";
    strHtml += Px(layout.nInvisibleBorder);
    strHtml += "\"><div class=\"window\" lang=\"";
    strHtml += bRussian ? kRussianLanguage : kEnglishLanguage;
    strHtml += "\"><div class=\"caption\" style=\"height:";
    strHtml += Px(layout.nFrameTop - 1);
    strHtml += "\"><svg class=\"icon\" aria-hidden=\"true\"><use href=\"#icon-menu\"/></svg><span class=\"title\">";
    strHtml += texts.pszDialogCaption;
    strHtml += "</span><span class=\"close\" aria-hidden=\"true\">&#x2715;</span></div><div class=\"client\" "
               "style=\"width:";
    strHtml += Px(cx);
    strHtml += u";height:";
    strHtml += Px(cy);
    strHtml += "\"><div class=\"treebox\" style=\"width:";
    strHtml += Px(layout.tree.cx);
    strHtml += u";height:";
    strHtml += Px(layout.tree.cy);
    strHtml += u"\">";
    sink.Write(strHtml);
    WriteTree(report.items, sink);
    strHtml = u"</div>";
    AppendButton(strHtml, u"button default", layout.open, texts.pszOpenButton);
    AppendButton(strHtml, u"button", layout.cancel, texts.pszCancelButton);
    strHtml += "</div></div></div><figcaption>The menu as it opens on a display at 100 %: ";
    strHtml += FormatNumber(cxWindow);
    strHtml += u" × ";
    strHtml += FormatNumber(cyWindow);
    strHtml += " pixels with its frame.</figcaption></figure>\n";
    sink.Write(strHtml);
}
