#include "Dpi.h"

#include "DpiScale.h"
#include "SystemFunction.h"

namespace {

typedef UINT(WINAPI* PFN_GETDPIFORWINDOW)(HWND);
typedef int(WINAPI* PFN_GETSYSTEMMETRICSFORDPI)(int, UINT);
typedef BOOL(WINAPI* PFN_SETDIALOGDPICHANGEBEHAVIOR)(HWND, DIALOG_DPI_CHANGE_BEHAVIORS, DIALOG_DPI_CHANGE_BEHAVIORS);

}  // namespace

int GetWindowDpi(HWND hWnd)
{
    // Windows 10 1607 and later.
    if (auto pfn = GetSystemFunction<PFN_GETDPIFORWINDOW>(L"user32.dll", "GetDpiForWindow")) {
        if (UINT nDpi = pfn(hWnd))
            return static_cast<int>(nDpi);
    }
    HDC hDC = GetDC(nullptr);
    int nDpi = GetDeviceCaps(hDC, LOGPIXELSY);
    ReleaseDC(nullptr, hDC);
    return nDpi > 0 ? nDpi : kDefaultDpi;
}

int GetSystemMetricForDpi(int nIndex, int nDpi)
{
    if (auto pfn = GetSystemFunction<PFN_GETSYSTEMMETRICSFORDPI>(L"user32.dll", "GetSystemMetricsForDpi"))
        return pfn(nIndex, static_cast<UINT>(nDpi));
    return GetSystemMetrics(nIndex);
}

HICON LoadIconOfSize(HINSTANCE hInstance, UINT nID, int nSize)
{
    return static_cast<HICON>(LoadImageW(hInstance, MAKEINTRESOURCEW(nID), IMAGE_ICON, nSize, nSize, LR_DEFAULTCOLOR));
}

void KeepDialogSizeOnDpiChange(HWND hDlg)
{
    if (auto pfn = GetSystemFunction<PFN_SETDIALOGDPICHANGEBEHAVIOR>(L"user32.dll", "SetDialogDpiChangeBehavior"))
        pfn(hDlg, DDC_DISABLE_RESIZE, DDC_DISABLE_RESIZE);
}
