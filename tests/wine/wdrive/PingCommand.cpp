// wdrive ping --pid <process id> [--wait-ms <ms>] [--timeout-ms <ms>] [--post-command <control id>]
//
// Asks the process's dialog for an answer as a program that sends a message
// to every top-level window does (an installer broadcasting a change of
// settings): SendMessageTimeoutW with SMTO_ABORTIFHUNG, waiting at most
// --timeout-ms (default 1000). A dialog whose thread does not take its
// messages gives no answer. With --post-command the driver first posts the
// dialog the WM_COMMAND of a click on that control (BN_CLICKED), as another
// program can, whether the dialog is enabled or not.
//
// Answer: {"pid", "answered", "elapsed_ms" (how long the send took),
// "enabled" (whether the dialog took input when the answer came)}.
#include "Commands.h"
#include "Output.h"
#include "TargetWindows.h"

namespace {

int Ping(const COptions& options)
{
    CTarget target;
    if (int nFailure = FindTarget(options, target))
        return nFailure;
    if (options.Has(L"--post-command")) {
        int nId = int(options.Number(L"--post-command", 0));
        if (!PostMessageW(target.hwndDialog, WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED),
                          reinterpret_cast<LPARAM>(GetDlgItem(target.hwndDialog, nId))))
            return WriteFailure(L"PostMessageW", GetLastError());
    }
    DWORD dwTimeout = DWORD(options.Number(L"--timeout-ms", 1000));
    DWORD_PTR dwResult = 0;
    DWORD dwStart = GetTickCount();
    bool bAnswered = SendMessageTimeoutW(target.hwndDialog, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, dwTimeout,
                                         &dwResult) != 0;
    DWORD dwElapsed = GetTickCount() - dwStart;
    WriteResult(CJsonObject()
                    .Add("pid", target.dwProcessId)
                    .AddBool("answered", bAnswered)
                    .Add("elapsed_ms", dwElapsed)
                    .AddBool("enabled", IsWindowEnabled(target.hwndDialog) != FALSE));
    return 0;
}

}  // namespace

const CCommand g_commandPing = {
    L"ping",
    {TARGET_OPTIONS, L"--timeout-ms", L"--post-command"},
    {},
    Ping,
    "ping --pid <process id> [--wait-ms <ms>] [--timeout-ms <ms>] [--post-command <control id>]",
};
