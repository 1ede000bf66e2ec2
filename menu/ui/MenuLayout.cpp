#include "MenuLayout.h"

namespace {

const int kButtonRowHeight = 26;
const int kButtonTopFromBottom = 25;
const int kButtonDistanceFromMiddle = 25;
const int kMinRows = 7;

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
