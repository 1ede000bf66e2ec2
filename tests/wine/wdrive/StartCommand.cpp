// wdrive start --command <command line> [--dir <working directory>]
//              [--inject <dll>]
//
// Starts a program, optionally with a DLL loaded before its entry point, and
// answers at once, leaving it running for the window commands to act on.
// The caller ends it again with "wait".
//
// Answer: {"command_line", "pid", "injected" (null without --inject)}.
#include "Commands.h"
#include "Output.h"
#include "ProcessStart.h"

namespace {

const DWORD INJECT_WAIT_MS = 10000;

int Start(const COptions& options)
{
    if (!options.Has(L"--command"))
        return WriteFailure(L"start needs --command", ERROR_INVALID_PARAMETER);
    CStartRequest request;
    request.strCommandLine = options.Value(L"--command");
    request.strDirectory = options.Value(L"--dir");
    request.strInjectDll = options.Value(L"--inject");
    CStartedProcess started;
    std::wstring strFailedStep;
    if (DWORD dwError = StartProgram(request, started, strFailedStep))
        return WriteFailure(strFailedStep, dwError);

    CJsonObject result;
    result.Add("command_line", request.strCommandLine).Add("pid", started.dwProcessId);
    if (started.hInjectedEvent) {
        // The DLL has done its work once the program is past its start-up
        // code; a program that ends before that never got it.
        HANDLE ahWait[] = {started.hInjectedEvent.Get(), started.hProcess.Get()};
        result.AddBool("injected", WaitForMultipleObjects(2, ahWait, FALSE, INJECT_WAIT_MS) == WAIT_OBJECT_0);
    } else {
        result.AddNull("injected");
    }
    WriteResult(result);
    return 0;
}

}  // namespace

const CCommand g_commandStart = {
    L"start",
    {L"--command", L"--dir", L"--inject"},
    {},
    Start,
    "start --command <command line> [--dir <dir>] [--inject <dll>]",
};
