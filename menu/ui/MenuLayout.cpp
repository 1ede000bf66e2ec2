#include "MenuLayout.h"

namespace {

const int kButtonRowHeight = 26;
const int kButtonTopFromBottom = 25;
const int kButtonDistanceFromMiddle = 25;
const int kMinRows = 7;

}  // namespace

CPlacement GetTreePlacement(int cx, int cy)
{
    return {0, 0, cx, cy - kButtonRowHeight};
}

CPlacement GetOpenButtonPlacement(int cx, int cy, int nWidth, int nHeight)
{
    return {cx / 2 - nWidth - kButtonDistanceFromMiddle, cy - kButtonTopFromBottom, nWidth, nHeight};
}

CPlacement GetCancelButtonPlacement(int cx, int cy, int nWidth, int nHeight)
{
    return {cx / 2 + kButtonDistanceFromMiddle, cy - kButtonTopFromBottom, nWidth, nHeight};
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
