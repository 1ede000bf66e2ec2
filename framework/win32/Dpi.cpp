#include "Dpi.h"

namespace {

typedef UINT(WINAPI* PFN_GETDPIFORWINDOW)(HWND);
typedef int(WINAPI* PFN_GETSYSTEMMETRICSFORDPI)(int, UINT);
typedef BOOL(WINAPI* PFN_SETDIALOGDPICHANGEBEHAVIOR)(HWND, DIALOG_DPI_CHANGE_BEHAVIORS, DIALOG_DPI_CHANGE_BEHAVIORS);

// The DPI of 100 %.
const int kDefaultScreenDpi = 96;

// A function of user32 that this Windows may lack, or null.
template <typename PFN>
PFN GetUser32Function(const char* pszName)
{
    return reinterpret_cast<PFN>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), pszName)));
}

}  // namespace

int GetWindowDpi(HWND hWnd)
{
    // Windows 10 1607 and later.
    if (auto pfn = GetUser32Function<PFN_GETDPIFORWINDOW>("GetDpiForWindow")) {
        if (UINT nDpi = pfn(hWnd))
            return static_cast<int>(nDpi);
    }
    HDC hDC = GetDC(nullptr);
    int nDpi = GetDeviceCaps(hDC, LOGPIXELSY);
    ReleaseDC(nullptr, hDC);
    return nDpi > 0 ? nDpi : kDefaultScreenDpi;
}

int GetSystemMetricForDpi(int nIndex, int nDpi)
{
    if (auto pfn = GetUser32Function<PFN_GETSYSTEMMETRICSFORDPI>("GetSystemMetricsForDpi"))
        return pfn(nIndex, static_cast<UINT>(nDpi));
    return GetSystemMetrics(nIndex);
}

HICON LoadIconOfSize(HINSTANCE hInstance, UINT nID, int nSize)
{
    return static_cast<HICON>(LoadImageW(hInstance, MAKEINTRESOURCEW(nID), IMAGE_ICON, nSize, nSize, LR_DEFAULTCOLOR));
}

void KeepDialogSizeOnDpiChange(HWND hDlg)
{
    if (auto pfn = GetUser32Function<PFN_SETDIALOGDPICHANGEBEHAVIOR>("SetDialogDpiChangeBehavior"))
        pfn(hDlg, DDC_DISABLE_RESIZE, DDC_DISABLE_RESIZE);
}
