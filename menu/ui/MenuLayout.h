#pragma once
#include "DpiScale.h"

// The arithmetic of the menu's layout, in pixels. Its lengths are given for
// 96 DPI (kDefaultDpi) and scale with the window's DPI (ScaleForDpi); at
// 96 DPI they stay as given.

// A control's place: left, top, width and height.
struct CPlacement {
    int x;
    int y;
    int cx;
    int cy;
};

// A width and a height.
struct CExtent {
    int cx;
    int cy;
};

// The dialog can never be made smaller than this, at 96 DPI.
const int kMinTrackWidth = 380;
const int kMinTrackHeight = 200;
int GetMinTrackWidth(int nDpi);
int GetMinTrackHeight(int nDpi);

// The window's size when its DPI changes from nOldDpi to nNewDpi, from its
// size cx × cy before: each side in proportion to the DPIs, rounded to the
// nearest pixel (halves up), and never below the smallest size at the new DPI.
CExtent GetDpiScaledWindowSize(int cx, int cy, int nOldDpi, int nNewDpi);

// In a client area of cx × cy: the tree fills all but the bottom 26 rows;
// the buttons, keeping their size, stand 50 apart, centred as a pair, their
// tops 25 above the bottom edge (at 96 DPI).
CPlacement GetTreePlacement(int cx, int cy, int nDpi);
CPlacement GetOpenButtonPlacement(int cx, int cy, int nWidth, int nHeight, int nDpi);
CPlacement GetCancelButtonPlacement(int cx, int cy, int nWidth, int nHeight, int nDpi);

// The most rows the fitted tree shows. More top-level items than that fit
// no differently, so a count of them (the dialog's, the page's drawing of
// it) may stop there.
const int kMaxFittedRows = 25;
// Rows the fitted tree shows for its top-level items: at least 7, at most kMaxFittedRows.
int GetFittedRows(int nTopLevelItems);
// The fitted tree's height: one row more than it shows. The row height is
// the tree's own, already in pixels of its DPI.
int GetFittedTreeHeight(int nRowHeight, int nTopLevelItems);
// The dialog's height once its tree has the new height and room below for a
// horizontal scroll bar (of the window's DPI).
int GetFittedDialogHeight(int nDialogHeight, int nTreeHeight, int nNewTreeHeight, int cyHScroll);

// The menu as it opens at 96 DPI on Windows 10 and 11, for a drawing of it:
// the dialog made at its template's size in 8-point Tahoma, at least its
// smallest size, fitted to the rows of its top-level items, in the frame
// those Windows give it.
struct COpeningLayout {
    CExtent window;        // with its frame
    CExtent client;
    CPlacement tree;       // in the client area, as the buttons
    CPlacement open;
    CPlacement cancel;
    int nFrameSide;        // the frame left, right and below the client area, drawn as one line...
    int nInvisibleBorder;  // ...with this much invisible sizing border outside it
    int nFrameTop;         // the frame and caption above the client area
};
COpeningLayout GetOpeningLayout(int nTopLevelItems);
