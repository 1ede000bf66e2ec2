// wdrive resize --pid <process id> --width <pixels> --height <pixels> [--wait-ms <ms>]
//
// Resizes the process's dialog from outside, as another program (or a snap
// of the window to a screen edge) does: SetWindowPos, which sends the
// dialog WM_SIZE but no WM_SIZING. Its top left corner stays.
//
// Answer: {"pid", "window" (the dialog's screen rectangle afterwards)}.
#include "Commands.h"
#include "Output.h"
#include "TargetWindows.h"

namespace {

int Resize(const COptions& options)
{
    if (!options.Has(L"--width") || !options.Has(L"--height"))
        return WriteFailure(L"resize needs --width and --height", ERROR_INVALID_PARAMETER);
    CTarget target;
    if (int nFailure = FindTarget(options, target))
        return nFailure;
    // The dialog's thread does the resize; SetWindowPos waits for it.
    if (!SetWindowPos(target.hwndDialog, nullptr, 0, 0, int(options.Number(L"--width", 0)),
                      int(options.Number(L"--height", 0)), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE))
        return WriteFailure(L"SetWindowPos", GetLastError());
    WriteResult(CJsonObject()
                    .Add("pid", target.dwProcessId)
                    .AddNumbers("window", RectNumbers(GetScreenRect(target.hwndDialog))));
    return 0;
}

}  // namespace

const CCommand g_commandResize = {
    L"resize",
    {TARGET_OPTIONS, L"--width", L"--height"},
    {},
    Resize,
    "resize --pid <process id> --width <pixels> --height <pixels> [--wait-ms <ms>]",
};
