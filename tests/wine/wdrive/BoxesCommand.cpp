// wdrive boxes --pid <process id> [--wait-ms <ms>]
//
// Waits up to --wait-ms (default 5 s) until the process shows a message box,
// then reads every message box it shows and closes them, as a user who
// reads and presses OK. No box within the wait gives an empty list.
//
// Answer: {"pid", "message_boxes": [{"caption", "text", "owned"}]}.
#include "Commands.h"
#include "MessageBoxes.h"
#include "Output.h"

namespace {

const DWORD POLL_MS = 30;
const DWORD CLOSE_WAIT_MS = 3000;

int ReadBoxes(const COptions& options)
{
    if (!options.Has(L"--pid"))
        return WriteFailure(L"--pid is missing", ERROR_INVALID_PARAMETER);
    DWORD dwProcessId = DWORD(options.Number(L"--pid", 0));
    DWORD dwWait = DWORD(options.Number(L"--wait-ms", 5000));
    DWORD dwStart = GetTickCount();
    std::vector<HWND> ahwnd = FindMessageBoxes(dwProcessId);
    while (ahwnd.empty() && GetTickCount() - dwStart < dwWait) {
        Sleep(POLL_MS);
        ahwnd = FindMessageBoxes(dwProcessId);
    }
    std::vector<CJsonObject> aBoxes;
    for (HWND hwnd : ahwnd) {
        aBoxes.push_back(DescribeMessageBox(ReadMessageBox(hwnd)));
        CloseMessageBox(hwnd);
    }
    // The next command must not find them again.
    for (HWND hwnd : ahwnd) {
        while (IsWindow(hwnd) && GetTickCount() - dwStart < dwWait + CLOSE_WAIT_MS)
            Sleep(POLL_MS);
    }
    WriteResult(CJsonObject().Add("pid", dwProcessId).Add("message_boxes", aBoxes));
    return 0;
}

}  // namespace

const CCommand g_commandBoxes = {
    L"boxes",
    {L"--pid", L"--wait-ms"},
    {},
    ReadBoxes,
    "boxes --pid <process id> [--wait-ms <ms>]",
};
