// wdrive window --pid <process id> [--wait-ms <ms>]
//
// Waits until the process shows a dialog (not a message box) and reads it
// as a user sees it: caption, rectangles, and every control in z-order,
// which for a dialog is also the order of the Tab key.
//
// Answer: {"pid", "hwnd", "caption", "enabled", "foreground", "window" and
// "client" (screen rectangles [left, top, right, bottom]), "focus" (the id of
// the control with the keyboard focus, or null), "cy_hscroll" (the height of
// a horizontal scroll bar, SM_CYHSCROLL), "controls": [{"id", "class",
// "text", "visible", "window" (on the screen), "rect" (in the dialog's
// client area), "client" (the control's own client area on the screen)}]}.
#include "Commands.h"
#include "Output.h"
#include "TargetWindows.h"
#include "WinText.h"

namespace {

CJsonObject DescribeControl(HWND hwndDialog, HWND hwnd)
{
    wchar_t szClass[256] = {};
    GetClassNameW(hwnd, szClass, 256);
    RECT rcWindow = GetScreenRect(hwnd);
    return CJsonObject()
        .Add("id", uint64_t(GetDlgCtrlID(hwnd)))
        .Add("class", std::wstring(szClass))
        .Add("text", GetWindowTextBounded(hwnd))
        .AddBool("visible", IsWindowVisible(hwnd) != FALSE)
        .AddNumbers("window", RectNumbers(rcWindow))
        .AddNumbers("rect", RectNumbers(ScreenToClientRect(hwndDialog, rcWindow)))
        .AddNumbers("client", RectNumbers(GetClientScreenRect(hwnd)));
}

int ReadWindow(const COptions& options)
{
    CTarget target;
    if (int nFailure = FindTarget(options, target))
        return nFailure;
    HWND hwndDialog = target.hwndDialog;

    std::vector<CJsonObject> aControls;
    for (HWND hwnd = GetWindow(hwndDialog, GW_CHILD); hwnd != nullptr; hwnd = GetWindow(hwnd, GW_HWNDNEXT))
        aControls.push_back(DescribeControl(hwndDialog, hwnd));

    GUITHREADINFO gui = {};
    gui.cbSize = sizeof(gui);
    GetGUIThreadInfo(GetWindowThreadProcessId(hwndDialog, nullptr), &gui);

    CJsonObject result;
    result.Add("pid", target.dwProcessId)
        .Add("hwnd", uint64_t(reinterpret_cast<ULONG_PTR>(hwndDialog)))
        .Add("caption", GetWindowTextBounded(hwndDialog))
        .AddBool("enabled", IsWindowEnabled(hwndDialog) != FALSE)
        .AddBool("foreground", GetForegroundWindow() == hwndDialog)
        .AddNumbers("window", RectNumbers(GetScreenRect(hwndDialog)))
        .AddNumbers("client", RectNumbers(GetClientScreenRect(hwndDialog)));
    if (gui.hwndFocus != nullptr && GetParent(gui.hwndFocus) == hwndDialog)
        result.Add("focus", uint64_t(GetDlgCtrlID(gui.hwndFocus)));
    else
        result.AddNull("focus");
    result.Add("cy_hscroll", uint64_t(GetSystemMetrics(SM_CYHSCROLL))).Add("controls", aControls);
    WriteResult(result);
    return 0;
}

}  // namespace

const CCommand g_commandWindow = {
    L"window",
    {TARGET_OPTIONS},
    {},
    ReadWindow,
    "window --pid <process id> [--wait-ms <ms>]",
};
