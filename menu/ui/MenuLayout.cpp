#include "MenuLayout.h"

#include "res/resource.h"

namespace {

const int kButtonRowHeight = 26;
const int kButtonTopFromBottom = 25;
const int kButtonDistanceFromMiddle = 25;
const int kMinRows = 7;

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

}  // namespace

int GetMinTrackWidth(int nDpi)
{
    return ScaleForDpi(kMinTrackWidth, nDpi);
}

int GetMinTrackHeight(int nDpi)
{
    return ScaleForDpi(kMinTrackHeight, nDpi);
}

CExtent GetDpiScaledWindowSize(int cx, int cy, int nOldDpi, int nNewDpi)
{
    auto scale = [=](int n) { return static_cast<int>((static_cast<long long>(n) * nNewDpi + nOldDpi / 2) / nOldDpi); };
    int cxScaled = scale(cx);
    int cyScaled = scale(cy);
    int cxMin = GetMinTrackWidth(nNewDpi);
    int cyMin = GetMinTrackHeight(nNewDpi);
    return {cxScaled > cxMin ? cxScaled : cxMin, cyScaled > cyMin ? cyScaled : cyMin};
}

CPlacement GetTreePlacement(int cx, int cy, int nDpi)
{
    return {0, 0, cx, cy - ScaleForDpi(kButtonRowHeight, nDpi)};
}

CPlacement GetOpenButtonPlacement(int cx, int cy, int nWidth, int nHeight, int nDpi)
{
    return {cx / 2 - nWidth - ScaleForDpi(kButtonDistanceFromMiddle, nDpi),
            cy - ScaleForDpi(kButtonTopFromBottom, nDpi), nWidth, nHeight};
}

CPlacement GetCancelButtonPlacement(int cx, int cy, int nWidth, int nHeight, int nDpi)
{
    return {cx / 2 + ScaleForDpi(kButtonDistanceFromMiddle, nDpi), cy - ScaleForDpi(kButtonTopFromBottom, nDpi),
            nWidth, nHeight};
}

int GetFittedRows(int nTopLevelItems)
{
    if (nTopLevelItems < kMinRows)
        return kMinRows;
    if (nTopLevelItems > kMaxFittedRows)
        return kMaxFittedRows;
    return nTopLevelItems;
}

int GetFittedTreeHeight(int nRowHeight, int nTopLevelItems)
{
    return nRowHeight * (GetFittedRows(nTopLevelItems) + 1);
}

int GetFittedDialogHeight(int nDialogHeight, int nTreeHeight, int nNewTreeHeight, int cyHScroll)
{
    return nDialogHeight - nTreeHeight + nNewTreeHeight + cyHScroll;
}

COpeningLayout GetOpeningLayout(int nTopLevelItems)
{
    int nTemplateClientHeight = ConvertDialogUnits(DIALOG_HEIGHT, kBaseUnitY, 8);
    int nTemplateHeight = nTemplateClientHeight + kFrameTop + kFrameSide;
    int nTemplateTreeHeight = GetTreePlacement(0, nTemplateClientHeight, kDefaultDpi).cy;
    int cxWindow = ConvertDialogUnits(DIALOG_WIDTH, kBaseUnitX, 4) + 2 * kFrameSide;
    if (cxWindow < GetMinTrackWidth(kDefaultDpi))
        cxWindow = GetMinTrackWidth(kDefaultDpi);
    int cyWindow = GetFittedDialogHeight(nTemplateHeight, nTemplateTreeHeight,
                                         GetFittedTreeHeight(kRowHeight, nTopLevelItems), kHScrollHeight);
    if (cyWindow < GetMinTrackHeight(kDefaultDpi))
        cyWindow = GetMinTrackHeight(kDefaultDpi);
    COpeningLayout layout;
    layout.window = {cxWindow, cyWindow};
    layout.client = {cxWindow - 2 * kFrameSide, cyWindow - kFrameTop - kFrameSide};
    int cx = layout.client.cx;
    int cy = layout.client.cy;
    int nButtonWidth = ConvertDialogUnits(BUTTON_WIDTH, kBaseUnitX, 4);
    int nButtonHeight = ConvertDialogUnits(BUTTON_HEIGHT, kBaseUnitY, 8);
    layout.tree = GetTreePlacement(cx, cy, kDefaultDpi);
    layout.open = GetOpenButtonPlacement(cx, cy, nButtonWidth, nButtonHeight, kDefaultDpi);
    layout.cancel = GetCancelButtonPlacement(cx, cy, nButtonWidth, nButtonHeight, kDefaultDpi);
    layout.nFrameSide = kFrameSide;
    layout.nInvisibleBorder = kInvisibleBorder;
    layout.nFrameTop = kFrameTop;
    return layout;
}
