#include "HtmlMenu.h"

#include "HtmlText.h"
#include "TextFormat.h"
#include "res/resource.h"
#include "res/UserTexts.h"
#include "ui/MenuLayout.h"
#include "viewers/ViewerFactory.h"
#include "Utf8.h"

namespace {

// The dialog template (res/resource.h) is in 8-point "MS Shell Dlg", which is
// Tahoma there, whose dialog base units at 96 DPI are 6 × 13 pixels
// (MapDialogRect: x × 6 / 4, y × 13 / 8).
const int kBaseUnitX = 6;
const int kBaseUnitY = 13;

// The frame as Windows 10 and 11 give it at 96 DPI: SM_CXSIZEFRAME and
// SM_CXPADDEDBORDER of 4 each on the left, right and bottom, drawn as one
// line with 7 pixels of invisible sizing border outside it; above the
// client area the same 8 and a caption of SM_CYCAPTION, 23.
const int kFrameSide = 8;
const int kInvisibleBorder = 7;
const int kFrameTop = kFrameSide + 23;
// A tree row: the 16-pixel images are taller than a line of 8-point Tahoma
// (13 pixels). SM_CYHSCROLL at 96 DPI is 17.
const int kRowHeight = 16;
const int kHScrollHeight = 17;

int ConvertDialogUnits(int nUnits, int nBaseUnit, int nDivisor)
{
    return (nUnits * nBaseUnit + nDivisor / 2) / nDivisor;
}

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

    // The dialog is made at the template's size, at least as large as its
    // smallest size, then fitted to the rows of its top-level items: the
    // menu's own arithmetic (ui/MenuLayout.h) at 96 DPI.
    int nTemplateClientHeight = ConvertDialogUnits(DIALOG_HEIGHT, kBaseUnitY, 8);
    int nTemplateHeight = nTemplateClientHeight + kFrameTop + kFrameSide;
    int nTemplateTreeHeight = GetTreePlacement(0, nTemplateClientHeight, kDefaultDpi).cy;
    int cxWindow = ConvertDialogUnits(DIALOG_WIDTH, kBaseUnitX, 4) + 2 * kFrameSide;
    if (cxWindow < GetMinTrackWidth(kDefaultDpi))
        cxWindow = GetMinTrackWidth(kDefaultDpi);
    int cyWindow = GetFittedDialogHeight(nTemplateHeight, nTemplateTreeHeight,
                                         GetFittedTreeHeight(kRowHeight, CountTopLevelItems(report.items)),
                                         kHScrollHeight);
    if (cyWindow < GetMinTrackHeight(kDefaultDpi))
        cyWindow = GetMinTrackHeight(kDefaultDpi);
    int cx = cxWindow - 2 * kFrameSide;
    int cy = cyWindow - kFrameTop - kFrameSide;
    int nButtonWidth = ConvertDialogUnits(BUTTON_WIDTH, kBaseUnitX, 4);
    int nButtonHeight = ConvertDialogUnits(BUTTON_HEIGHT, kBaseUnitY, 8);
    CPlacement tree = GetTreePlacement(cx, cy, kDefaultDpi);

    CString strHtml = "<figure class=\"menu\"><div class=\"screen\" style=\"width:";
    strHtml += Px(cxWindow);
    strHtml += u";height:";
    strHtml += Px(cyWindow);
    strHtml += ";padding:0 ";
    strHtml += Px(kInvisibleBorder);
    strHtml += u" ";
    strHtml += Px(kInvisibleBorder);
    strHtml += "\"><div class=\"window\" lang=\"";
    strHtml += bRussian ? u"ru" : u"en";
    strHtml += "\"><div class=\"caption\" style=\"height:";
    strHtml += Px(kFrameTop - 1);
    strHtml += "\"><svg class=\"icon\" aria-hidden=\"true\"><use href=\"#icon-menu\"/></svg><span class=\"title\">";
    strHtml += texts.pszDialogCaption;
    strHtml += "</span><span class=\"close\" aria-hidden=\"true\">&#x2715;</span></div><div class=\"client\" "
               "style=\"width:";
    strHtml += Px(cx);
    strHtml += u";height:";
    strHtml += Px(cy);
    strHtml += "\"><div class=\"treebox\" style=\"width:";
    strHtml += Px(tree.cx);
    strHtml += u";height:";
    strHtml += Px(tree.cy);
    strHtml += u"\">";
    sink.Write(strHtml);
    WriteTree(report.items, sink);
    strHtml = u"</div>";
    AppendButton(strHtml, u"button default", GetOpenButtonPlacement(cx, cy, nButtonWidth, nButtonHeight, kDefaultDpi),
                 texts.pszOpenButton);
    AppendButton(strHtml, u"button", GetCancelButtonPlacement(cx, cy, nButtonWidth, nButtonHeight, kDefaultDpi),
                 texts.pszCancelButton);
    strHtml += "</div></div></div><figcaption>The menu as it opens on a display at 100 %: ";
    strHtml += FormatNumber(cxWindow);
    strHtml += u" × ";
    strHtml += FormatNumber(cyWindow);
    strHtml += " pixels with its frame.</figcaption></figure>\n";
    sink.Write(strHtml);
}
