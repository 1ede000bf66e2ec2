#pragma once

// The arithmetic of the menu's layout, in pixels.

// A control's place: left, top, width and height.
struct CPlacement {
    int x;
    int y;
    int cx;
    int cy;
};

// The dialog can never be made smaller than this.
const int kMinTrackWidth = 380;
const int kMinTrackHeight = 200;

// In a client area of cx × cy: the tree fills all but the bottom 26 rows;
// the buttons, keeping their size, stand 50 apart, centred as a pair, their
// tops 25 above the bottom edge.
CPlacement GetTreePlacement(int cx, int cy);
CPlacement GetOpenButtonPlacement(int cx, int cy, int nWidth, int nHeight);
CPlacement GetCancelButtonPlacement(int cx, int cy, int nWidth, int nHeight);

// The most rows the fitted tree shows.
const int kMaxFittedRows = 25;
// Rows the fitted tree shows for its top-level items: at least 7, at most kMaxFittedRows.
int GetFittedRows(int nTopLevelItems);
// The fitted tree's height: one row more than it shows.
int GetFittedTreeHeight(int nRowHeight, int nTopLevelItems);
// The dialog's height once its tree has the new height and room below for a
// horizontal scroll bar.
int GetFittedDialogHeight(int nDialogHeight, int nTreeHeight, int nNewTreeHeight, int cyHScroll);
