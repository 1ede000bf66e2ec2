// wdrive wait --pid <process id> [--timeout-ms <ms>]
//
// Waits for a program that "start" started to end, reading and closing every
// message box it shows meanwhile; ends it when it is still running at the
// time-out.
//
// Answer: {"pid", "exit_code" (the full 32-bit code; null after a time-out
// or when the process had already gone), "timed_out", "message_boxes":
// [{"caption", "text", "owned"}]}.
#include "Commands.h"
#include "Handle.h"
#include "MessageBoxes.h"
#include "Output.h"

#include <set>

namespace {

const DWORD POLL_MS = 30;

int Wait(const COptions& options)
{
    if (!options.Has(L"--pid"))
        return WriteFailure(L"--pid is missing", ERROR_INVALID_PARAMETER);
    DWORD dwProcessId = DWORD(options.Number(L"--pid", 0));
    DWORD dwTimeout = DWORD(options.Number(L"--timeout-ms", 10000));
    CHandle hProcess(OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION | PROCESS_TERMINATE, FALSE,
                                 dwProcessId));
    CJsonObject result;
    result.Add("pid", dwProcessId);
    if (!hProcess) {
        WriteResult(result.AddNull("exit_code").AddBool("timed_out", false).Add("message_boxes",
                                                                                 std::vector<CJsonObject>()));
        return 0;
    }

    std::vector<CJsonObject> aBoxes;
    std::set<HWND> setSeen;
    DWORD dwStart = GetTickCount();
    bool bEnded = false;
    while (!bEnded && GetTickCount() - dwStart < dwTimeout) {
        bEnded = WaitForSingleObject(hProcess.Get(), POLL_MS) == WAIT_OBJECT_0;
        for (HWND hwnd : bEnded ? std::vector<HWND>() : FindMessageBoxes(dwProcessId)) {
            if (!setSeen.insert(hwnd).second)
                continue;  // asked to close already
            aBoxes.push_back(DescribeMessageBox(ReadMessageBox(hwnd)));
            CloseMessageBox(hwnd);
        }
    }
    DWORD dwExitCode = 0;
    if (bEnded && GetExitCodeProcess(hProcess.Get(), &dwExitCode))
        result.Add("exit_code", dwExitCode);
    else
        result.AddNull("exit_code");
    if (!bEnded) {
        TerminateProcess(hProcess.Get(), ERROR_TIMEOUT);
        WaitForSingleObject(hProcess.Get(), dwTimeout);
    }
    WriteResult(result.AddBool("timed_out", !bEnded).Add("message_boxes", aBoxes));
    return 0;
}

}  // namespace

const CCommand g_commandWait = {
    L"wait",
    {L"--pid", L"--timeout-ms"},
    {},
    Wait,
    "wait --pid <process id> [--timeout-ms <ms>]",
};
