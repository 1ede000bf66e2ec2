// wdrive wait --pid <process id> [--timeout-ms <ms>]
//
// Waits for a program that "start" started to end, and ends it when it is
// still running at the time-out (0: at once). A waiter started right after
// "start" holds the process, so that its exit code stays readable however
// soon it ends.
//
// Answer: {"pid", "exit_code" (the full 32-bit code; null when the process
// had already gone), "timed_out"}.
#include "Commands.h"
#include "Handle.h"
#include "Output.h"

namespace {

int Wait(const COptions& options)
{
    if (!options.Has(L"--pid"))
        return WriteFailure(L"--pid is missing", ERROR_INVALID_PARAMETER);
    DWORD dwProcessId = DWORD(options.Number(L"--pid", 0));
    DWORD dwTimeout = DWORD(options.Number(L"--timeout-ms", 10000));
    CJsonObject result;
    result.Add("pid", dwProcessId);
    CHandle hProcess(OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION | PROCESS_TERMINATE, FALSE,
                                 dwProcessId));
    if (!hProcess) {
        WriteResult(result.AddNull("exit_code").AddBool("timed_out", false));
        return 0;
    }
    bool bEnded = WaitForSingleObject(hProcess.Get(), dwTimeout) == WAIT_OBJECT_0;
    if (!bEnded) {
        TerminateProcess(hProcess.Get(), ERROR_TIMEOUT);
        WaitForSingleObject(hProcess.Get(), INFINITE);
    }
    DWORD dwExitCode = 0;
    if (bEnded && GetExitCodeProcess(hProcess.Get(), &dwExitCode))
        result.Add("exit_code", dwExitCode);
    else
        result.AddNull("exit_code");
    WriteResult(result.AddBool("timed_out", !bEnded));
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
