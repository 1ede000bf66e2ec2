#pragma once
#include <windows.h>

// The display scale, in dots per inch (96 at 100 %). Windows 10 gives each
// window the DPI of its monitor and tells it of a change; older Windows has
// one DPI for the whole screen. The functions of the newer systems are
// looked up at run time, so that the programs still start on Windows XP.

#ifndef WM_DPICHANGED
#define WM_DPICHANGED 0x02E0
#endif

#ifndef WM_GETDPISCALEDSIZE
#define WM_GETDPISCALEDSIZE 0x02E4
#endif

// The DPI of the window's monitor; the screen's where Windows knows no other.
int GetWindowDpi(HWND hWnd);

// A system metric (SM_CXSMICON, SM_CYHSCROLL, ...) at a DPI. Where Windows
// knows one DPI only, the metric of the screen's.
int GetSystemMetricForDpi(int nIndex, int nDpi);

// An icon of the program's resources at the given size, from the image of
// that size where the icon has one; destroyed by the caller (DestroyIcon).
HICON LoadIconOfSize(HINSTANCE hInstance, UINT nID, int nSize);

// Turns off the dialog manager's own resize of a Per Monitor v2 dialog when
// its DPI changes (SetDialogDpiChangeBehavior with DDC_DISABLE_RESIZE,
// Windows 10 1703 and later; nothing elsewhere), for a dialog that sizes
// itself on WM_DPICHANGED. The dialog manager still gives the dialog and its
// controls the new font and places the controls.
void KeepDialogSizeOnDpiChange(HWND hDlg);
