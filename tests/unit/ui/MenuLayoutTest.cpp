// The arithmetic of the menu's layout: where the tree and the buttons go in a
// client area at a DPI, how tall the fitted tree and dialog become, and the
// menu as it opens at 96 DPI.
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

bool operator==(const CExtent& a, const CExtent& b)
{
    return a.cx == b.cx && a.cy == b.cy;
}

void PrintTo(const CExtent& e, std::ostream* os)
{
    *os << e.cx << " x " << e.cy;
}

namespace {

TEST(MenuLayout, MinimumSizeScales)
{
    const struct {
        int nDpi;
        int cx;
        int cy;
    } aCases[] = {{96, 380, 200}, {120, 475, 250}, {144, 570, 300}, {168, 665, 350}, {192, 760, 400}};
    for (const auto& c : aCases) {
        EXPECT_EQ(GetMinTrackWidth(c.nDpi), c.cx) << c.nDpi << " DPI";
        EXPECT_EQ(GetMinTrackHeight(c.nDpi), c.cy) << c.nDpi << " DPI";
    }
}

// The size the dialog gives itself for a change of DPI (WM_GETDPISCALEDSIZE),
// which WM_DPICHANGED then suggests and the dialog takes.
TEST(MenuLayout, DpiScaledWindowSize)
{
    const struct {
        int cx;
        int cy;
        int nOldDpi;
        int nNewDpi;
        int cxScaled;
        int cyScaled;
    } aCases[] = {
        {400, 300, 96, 96, 400, 300},
        {400, 300, 96, 144, 600, 450},
        {600, 450, 144, 96, 400, 300},
        {380, 200, 96, 192, 760, 400},
        {570, 300, 144, 120, 475, 250},
        // Rounded to the nearest pixel, halves up.
        {571, 301, 144, 120, 476, 251},
        {761, 401, 192, 96, 381, 201},
        {1001, 701, 120, 144, 1201, 841},
        // Never below the smallest size of the new DPI, even where the old
        // size was below that of the old DPI.
        {400, 300, 144, 96, 380, 200},
        {300, 150, 96, 144, 570, 300},
        {570, 900, 144, 96, 380, 600},
    };
    for (const auto& c : aCases) {
        CExtent size = GetDpiScaledWindowSize(c.cx, c.cy, c.nOldDpi, c.nNewDpi);
        EXPECT_EQ(size.cx, c.cxScaled) << c.cx << " x " << c.cy << " from " << c.nOldDpi << " to " << c.nNewDpi << " DPI";
        EXPECT_EQ(size.cy, c.cyScaled) << c.cx << " x " << c.cy << " from " << c.nOldDpi << " to " << c.nNewDpi << " DPI";
    }
}

TEST(MenuLayout, Placements)
{
    // The buttons keep the size they have; the dialog's font makes them
    // larger at a higher DPI.
    const struct {
        int nDpi;
        int cx;
        int cy;
        int nButtonWidth;
        int nButtonHeight;
        CPlacement tree;
        CPlacement open;
        CPlacement cancel;
    } aCases[] = {
        {96, 400, 300, 75, 23, {0, 0, 400, 274}, {100, 275, 75, 23}, {225, 275, 75, 23}},
        {96, 401, 300, 75, 23, {0, 0, 401, 274}, {100, 275, 75, 23}, {225, 275, 75, 23}},
        {96, 399, 300, 75, 23, {0, 0, 399, 274}, {99, 275, 75, 23}, {224, 275, 75, 23}},
        {96, 364, 161, 75, 23, {0, 0, 364, 135}, {82, 136, 75, 23}, {207, 136, 75, 23}},
        {96, 200, 26, 75, 23, {0, 0, 200, 0}, {0, 1, 75, 23}, {125, 1, 75, 23}},
        // 125 %: the row 33, the gap to the middle and the buttons' tops 31.
        {120, 475, 250, 94, 29, {0, 0, 475, 217}, {112, 219, 94, 29}, {268, 219, 94, 29}},
        // 150 %: 39 and 38.
        {144, 570, 300, 113, 35, {0, 0, 570, 261}, {134, 262, 113, 35}, {323, 262, 113, 35}},
        {144, 571, 300, 113, 35, {0, 0, 571, 261}, {134, 262, 113, 35}, {323, 262, 113, 35}},
        // 200 %: everything doubled, and the 42-pixel buttons whole above the bottom edge.
        {192, 800, 600, 150, 42, {0, 0, 800, 548}, {200, 550, 150, 42}, {450, 550, 150, 42}},
    };
    for (const auto& c : aCases) {
        EXPECT_EQ(GetTreePlacement(c.cx, c.cy, c.nDpi), c.tree) << "client " << c.cx << " x " << c.cy << " at "
                                                                << c.nDpi << " DPI";
        EXPECT_EQ(GetOpenButtonPlacement(c.cx, c.cy, c.nButtonWidth, c.nButtonHeight, c.nDpi), c.open)
            << "client " << c.cx << " x " << c.cy << " at " << c.nDpi << " DPI";
        EXPECT_EQ(GetCancelButtonPlacement(c.cx, c.cy, c.nButtonWidth, c.nButtonHeight, c.nDpi), c.cancel)
            << "client " << c.cx << " x " << c.cy << " at " << c.nDpi << " DPI";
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

// The menu as it opens at 96 DPI, as the checker's page draws it: the
// template's 199 × 255 dialog units in Tahoma are narrower than the smallest
// width, and its height follows the fitted tree (7 rows at least, 25 at most).
TEST(MenuLayout, OpeningLayout)
{
    const struct {
        int nTopLevelItems;
        CExtent window;
        CExtent client;
        int nTreeHeight;
    } aCases[] = {
        {3, {380, 210}, {364, 171}, 145},
        {40, {380, 498}, {364, 459}, 433},
    };
    for (const auto& c : aCases) {
        COpeningLayout layout = GetOpeningLayout(c.nTopLevelItems);
        EXPECT_EQ(layout.window, c.window) << c.nTopLevelItems << " top-level items";
        EXPECT_EQ(layout.client, c.client) << c.nTopLevelItems << " top-level items";
        EXPECT_EQ(layout.tree, (CPlacement{0, 0, 364, c.nTreeHeight})) << c.nTopLevelItems << " top-level items";
        // The buttons stand below the tree, inside the client area.
        for (const CPlacement& button : {layout.open, layout.cancel}) {
            EXPECT_GE(button.y, layout.tree.cy);
            EXPECT_LE(button.x + button.cx, layout.client.cx);
            EXPECT_LE(button.y + button.cy, layout.client.cy);
        }
    }
}
