// wdrive dpi --pid <process id> --dpi <dots per inch> [--wait-ms <ms>]
//
// Tells the process's dialog that its DPI has changed, as Windows 10 (1703
// and later) does when the window moves to a monitor of another scale, which
// Wine never does: first WM_GETDPISCALEDSIZE with the new DPI and the
// window's present size, which the dialog may change; then WM_DPICHANGED with
// the new DPI in both halves of wParam and, in lParam, the suggested window
// rectangle: the size that the first message answered, at the window's
// present top left corner. Both messages carry a pointer, which Wine hands
// to another process unchanged, so the SIZE and the RECT are written into the
// dialog's process (CRemoteBuffer).
//
// Answer: {"pid", "scaled_size" ([cx, cy] as the dialog answered
// WM_GETDPISCALEDSIZE), "answered" (whether it returned TRUE to it),
// "suggested" (the rectangle of WM_DPICHANGED), "window" (the dialog's
// screen rectangle once WM_DPICHANGED is handled)}.
#include "Commands.h"
#include "Output.h"
#include "RemoteBuffer.h"
#include "TargetWindows.h"

// Windows 10 1703 and later; the helpers are built for Windows 7.
#ifndef WM_GETDPISCALEDSIZE
#define WM_GETDPISCALEDSIZE 0x02E4
#endif

namespace {

int ChangeDpi(const COptions& options)
{
    if (!options.Has(L"--dpi"))
        return WriteFailure(L"dpi needs --dpi", ERROR_INVALID_PARAMETER);
    WORD nDpi = WORD(options.Number(L"--dpi", 96));
    CTarget target;
    if (int nFailure = FindTarget(options, target))
        return nFailure;
    CRemoteBuffer buffer(target.dwProcessId, sizeof(RECT));
    if (!buffer.Valid())
        return WriteFailure(L"VirtualAllocEx", GetLastError());

    RECT rcWindow = GetScreenRect(target.hwndDialog);
    SIZE size = {rcWindow.right - rcWindow.left, rcWindow.bottom - rcWindow.top};
    LRESULT lAnswered = 0;
    if (!buffer.Write(0, &size, sizeof(size)) ||
        !SendBounded(target.hwndDialog, WM_GETDPISCALEDSIZE, nDpi, LPARAM(buffer.At(0)), lAnswered) ||
        !buffer.Read(0, &size, sizeof(size)))
        return WriteFailure(L"WM_GETDPISCALEDSIZE", GetLastError());

    RECT rcSuggested = {rcWindow.left, rcWindow.top, rcWindow.left + size.cx, rcWindow.top + size.cy};
    LRESULT lResult = 0;
    if (!buffer.Write(0, &rcSuggested, sizeof(rcSuggested)) ||
        !SendBounded(target.hwndDialog, WM_DPICHANGED, MAKEWPARAM(nDpi, nDpi), LPARAM(buffer.At(0)), lResult))
        return WriteFailure(L"WM_DPICHANGED", GetLastError());

    WriteResult(CJsonObject()
                    .Add("pid", target.dwProcessId)
                    .AddNumbers("scaled_size", {size.cx, size.cy})
                    .AddBool("answered", lAnswered != FALSE)
                    .AddNumbers("suggested", RectNumbers(rcSuggested))
                    .AddNumbers("window", RectNumbers(GetScreenRect(target.hwndDialog))));
    return 0;
}

}  // namespace

const CCommand g_commandDpi = {
    L"dpi",
    {TARGET_OPTIONS, L"--dpi"},
    {},
    ChangeDpi,
    "dpi --pid <process id> --dpi <dots per inch> [--wait-ms <ms>]",
};
