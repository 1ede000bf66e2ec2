// wdrive run --command <command line> [--dir <working directory>]
//            [--inject <dll>] [--wait-children] [--timeout-ms <ms>]
//
// Starts the program with exactly that command line, optionally with a DLL
// loaded before its entry point, and waits for it to end. While waiting it
// reads and closes every message box that the program shows. With
// --wait-children it also waits until every process started from the program
// (directly or further down) has ended, so that the caller may then read all
// they left behind; Wine's own system processes are not waited for. The wait is bounded; what is still running at the time-out
// is ended.
//
// Answer: {"command_line", "directory", "pid", "exit_code" (the full 32-bit
// code, null after a time-out), "timed_out", "children_timed_out",
// "injected" (null without --inject), "message_boxes": [{"caption", "text",
// "owned"}], "elapsed_ms"}. The driver ends with 0, or 2 after a time-out.
#include "Commands.h"
#include "MessageBoxes.h"
#include "Output.h"
#include "ProcessStart.h"
#include "WinText.h"

#include <windows.h>

#include <map>
#include <vector>

namespace {

const DWORD POLL_MS = 30;
const DWORD RECLOSE_MS = 1000;

// Records each new message box of the process once and asks it to close;
// asks again when a box is still there a while later.
class CBoxCloser {
public:
    explicit CBoxCloser(DWORD dwProcessId) : m_dwProcessId(dwProcessId) {}

    void Poll()
    {
        for (HWND hwnd : FindMessageBoxes(m_dwProcessId)) {
            auto it = m_mapClosedAt.find(hwnd);
            if (it == m_mapClosedAt.end()) {
                m_aBoxes.push_back(DescribeMessageBox(ReadMessageBox(hwnd)));
            } else if (GetTickCount() - it->second < RECLOSE_MS) {
                continue;
            }
            CloseMessageBox(hwnd);
            m_mapClosedAt[hwnd] = GetTickCount();
        }
    }

    const std::vector<CJsonObject>& Boxes() const { return m_aBoxes; }

private:
    DWORD m_dwProcessId;
    std::map<HWND, DWORD> m_mapClosedAt;
    std::vector<CJsonObject> m_aBoxes;
};

bool IsInFolder(const std::wstring& strPath, const std::wstring& strFolder)
{
    return strPath.size() > strFolder.size() && strPath[strFolder.size()] == L'\\'
        && CompareStringOrdinal(strPath.c_str(), int(strFolder.size()), strFolder.c_str(), int(strFolder.size()), TRUE)
               == CSTR_EQUAL;
}

// Whether a process of the job is still running, leaving out programs of the
// Windows system folder: the first program that needs Wine's desktop or
// services starts them, they then belong to its job, and they stay long
// after it has ended.
bool JobHasProcesses(HANDLE hJob)
{
    struct {
        JOBOBJECT_BASIC_PROCESS_ID_LIST list;
        ULONG_PTR aMore[255];
    } ids = {};
    ids.list.NumberOfAssignedProcesses = 256;
    if (!QueryInformationJobObject(hJob, JobObjectBasicProcessIdList, &ids, sizeof(ids), nullptr)) {
        JOBOBJECT_BASIC_ACCOUNTING_INFORMATION info = {};
        return !QueryInformationJobObject(hJob, JobObjectBasicAccountingInformation, &info, sizeof(info), nullptr)
            || info.ActiveProcesses != 0;
    }

    wchar_t szSystem[MAX_PATH] = {};
    GetSystemDirectoryW(szSystem, MAX_PATH);
    for (DWORD i = 0; i < ids.list.NumberOfProcessIdsInList; ++i) {
        CHandle hProcess(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE, FALSE,
                                     DWORD(ids.list.ProcessIdList[i])));
        if (!hProcess || WaitForSingleObject(hProcess.Get(), 0) != WAIT_TIMEOUT)
            continue;
        wchar_t szImage[MAX_PATH * 4] = {};
        DWORD cchImage = MAX_PATH * 4;
        if (QueryFullProcessImageNameW(hProcess.Get(), 0, szImage, &cchImage) && IsInFolder(szImage, szSystem))
            continue;
        return true;
    }
    return false;
}

int Run(const COptions& options)
{
    if (!options.Has(L"--command"))
        return WriteFailure(L"run needs --command", ERROR_INVALID_PARAMETER);

    DWORD dwStart = GetTickCount();
    DWORD dwTimeout = options.Number(L"--timeout-ms", 20000);
    auto TimeLeft = [&]() { return GetTickCount() - dwStart < dwTimeout; };

    CHandle hJob;
    if (options.Has(L"--wait-children"))
        hJob.Reset(CreateJobObjectW(nullptr, nullptr));

    CStartRequest request;
    request.strCommandLine = options.Value(L"--command");
    request.strDirectory = options.Value(L"--dir");
    request.strInjectDll = options.Value(L"--inject");
    request.hJob = hJob.Get();
    CStartedProcess started;
    std::wstring strFailedStep;
    if (DWORD dwError = StartProgram(request, started, strFailedStep))
        return WriteFailure(strFailedStep, dwError);

    CBoxCloser closer(started.dwProcessId);
    bool bEnded = false;
    while (!bEnded && TimeLeft()) {
        bEnded = WaitForSingleObject(started.hProcess.Get(), POLL_MS) == WAIT_OBJECT_0;
        if (!bEnded)
            closer.Poll();
    }
    DWORD dwExitCode = 0;
    if (!bEnded)
        TerminateProcess(started.hProcess.Get(), ERROR_TIMEOUT);
    else
        GetExitCodeProcess(started.hProcess.Get(), &dwExitCode);

    bool bChildrenEnded = true;
    if (hJob) {
        bChildrenEnded = !JobHasProcesses(hJob.Get());
        while (!bChildrenEnded && TimeLeft()) {
            Sleep(POLL_MS);
            bChildrenEnded = !JobHasProcesses(hJob.Get());
        }
        if (!bChildrenEnded)
            TerminateJobObject(hJob.Get(), ERROR_TIMEOUT);
    }

    CJsonObject result;
    result.Add("command_line", request.strCommandLine)
        .Add("directory", request.strDirectory)
        .Add("pid", started.dwProcessId);
    if (bEnded)
        result.Add("exit_code", dwExitCode);
    else
        result.AddNull("exit_code");
    result.AddBool("timed_out", !bEnded).AddBool("children_timed_out", !bChildrenEnded);
    if (started.hInjectedEvent)
        result.AddBool("injected", WaitForSingleObject(started.hInjectedEvent.Get(), 0) == WAIT_OBJECT_0);
    else
        result.AddNull("injected");
    result.Add("message_boxes", closer.Boxes()).Add("elapsed_ms", GetTickCount() - dwStart);
    WriteResult(result);
    return bEnded && bChildrenEnded ? 0 : 2;
}

}  // namespace

const CCommand g_commandRun = {
    L"run",
    {L"--command", L"--dir", L"--inject", L"--timeout-ms"},
    {L"--wait-children"},
    Run,
    "run --command <command line> [--dir <dir>] [--inject <dll>] [--wait-children] [--timeout-ms <ms>]",
};
