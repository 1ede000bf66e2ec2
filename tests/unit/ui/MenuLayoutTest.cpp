// The arithmetic of the menu's layout: where the tree and the buttons go in a
// client area, and how tall the fitted tree and dialog become.
#include "ui/MenuLayout.h"

#include <gtest/gtest.h>

#include <ostream>

bool operator==(const CPlacement& a, const CPlacement& b)
{
    return a.x == b.x && a.y == b.y && a.cx == b.cx && a.cy == b.cy;
}

void PrintTo(const CPlacement& p, std::ostream* os)
{
    *os << "{x " << p.x << ", y " << p.y << ", " << p.cx << " x " << p.cy << "}";
}

namespace {

TEST(MenuLayout, Placements)
{
    const int kButtonWidth = 75;
    const int kButtonHeight = 23;
    const struct {
        int cx;
        int cy;
        CPlacement tree;
        CPlacement open;
        CPlacement cancel;
    } aCases[] = {
        {400, 300, {0, 0, 400, 274}, {100, 275, 75, 23}, {225, 275, 75, 23}},
        {401, 300, {0, 0, 401, 274}, {100, 275, 75, 23}, {225, 275, 75, 23}},
        {399, 300, {0, 0, 399, 274}, {99, 275, 75, 23}, {224, 275, 75, 23}},
        {364, 161, {0, 0, 364, 135}, {82, 136, 75, 23}, {207, 136, 75, 23}},
        {200, 26, {0, 0, 200, 0}, {0, 1, 75, 23}, {125, 1, 75, 23}},
    };
    for (const auto& c : aCases) {
        EXPECT_EQ(GetTreePlacement(c.cx, c.cy), c.tree) << "client " << c.cx << " x " << c.cy;
        EXPECT_EQ(GetOpenButtonPlacement(c.cx, c.cy, kButtonWidth, kButtonHeight), c.open)
            << "client " << c.cx << " x " << c.cy;
        EXPECT_EQ(GetCancelButtonPlacement(c.cx, c.cy, kButtonWidth, kButtonHeight), c.cancel)
            << "client " << c.cx << " x " << c.cy;
    }
}

TEST(MenuLayout, FittedRows)
{
    const struct {
        int nTopLevelItems;
        int nRows;
    } aCases[] = {{0, 7}, {1, 7}, {3, 7}, {6, 7}, {7, 7}, {8, 8}, {24, 24}, {25, 25}, {26, 25}, {40, 25}};
    for (const auto& c : aCases)
        EXPECT_EQ(GetFittedRows(c.nTopLevelItems), c.nRows) << c.nTopLevelItems << " top-level items";
}

TEST(MenuLayout, FittedHeights)
{
    const struct {
        int nRowHeight;
        int nTopLevelItems;
        int nTreeHeight;
    } aTrees[] = {{16, 3, 128}, {16, 40, 416}, {18, 10, 198}, {18, 25, 468}, {0, 5, 0}};
    for (const auto& c : aTrees) {
        EXPECT_EQ(GetFittedTreeHeight(c.nRowHeight, c.nTopLevelItems), c.nTreeHeight)
            << "rows of " << c.nRowHeight << ", " << c.nTopLevelItems << " top-level items";
    }

    const struct {
        int nDialogHeight;
        int nTreeHeight;
        int nNewTreeHeight;
        int cyHScroll;
        int nExpected;
    } aDialogs[] = {
        // A dialog of 300 with a tree of 240 shrinks to fit a tree of 128 and a scroll bar of 17.
        {300, 240, 128, 17, 205},
        {300, 240, 416, 17, 493},
        {400, 240, 240, 0, 400},
    };
    for (const auto& c : aDialogs) {
        EXPECT_EQ(GetFittedDialogHeight(c.nDialogHeight, c.nTreeHeight, c.nNewTreeHeight, c.cyHScroll), c.nExpected)
            << "dialog " << c.nDialogHeight << ", tree " << c.nTreeHeight << " to " << c.nNewTreeHeight
            << ", scroll bar " << c.cyHScroll;
    }
}

}  // namespace
