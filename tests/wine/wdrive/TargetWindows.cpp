#include "TargetWindows.h"

#include "Handle.h"
#include "MessageBoxes.h"
#include "Output.h"

namespace {

const DWORD POLL_MS = 20;

bool ProcessRunning(DWORD dwProcessId)
{
    CHandle hProcess(OpenProcess(SYNCHRONIZE, FALSE, dwProcessId));
    return hProcess && WaitForSingleObject(hProcess.Get(), 0) == WAIT_TIMEOUT;
}

}  // namespace

int FindTarget(const COptions& options, CTarget& target)
{
    if (!options.Has(L"--pid"))
        return WriteFailure(L"--pid is missing", ERROR_INVALID_PARAMETER);
    target.dwProcessId = options.Number(L"--pid", 0);
    DWORD dwWait = options.Number(L"--wait-ms", 10000);
    DWORD dwStart = GetTickCount();
    for (;;) {
        std::vector<HWND> ahwndDialogs = FindDialogs(target.dwProcessId, false);
        if (!ahwndDialogs.empty()) {
            target.hwndDialog = ahwndDialogs.front();
            return 0;
        }
        if (!ProcessRunning(target.dwProcessId))
            return WriteFailure(L"the process is not running", ERROR_INVALID_PARAMETER);
        if (GetTickCount() - dwStart >= dwWait)
            return WriteFailure(L"the process shows no dialog", ERROR_NOT_FOUND);
        Sleep(POLL_MS);
    }
}

bool SendBounded(HWND hwnd, UINT nMsg, WPARAM wParam, LPARAM lParam, LRESULT& lResult, DWORD dwTimeoutMs)
{
    DWORD_PTR dwResult = 0;
    if (!SendMessageTimeoutW(hwnd, nMsg, wParam, lParam, SMTO_NORMAL, dwTimeoutMs, &dwResult))
        return false;
    lResult = LRESULT(dwResult);
    return true;
}

std::vector<int64_t> RectNumbers(const RECT& rc)
{
    return {rc.left, rc.top, rc.right, rc.bottom};
}

RECT GetScreenRect(HWND hwnd)
{
    RECT rc = {};
    GetWindowRect(hwnd, &rc);
    return rc;
}

RECT GetClientScreenRect(HWND hwnd)
{
    RECT rc = {};
    GetClientRect(hwnd, &rc);
    MapWindowPoints(hwnd, HWND_DESKTOP, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

RECT ScreenToClientRect(HWND hwnd, RECT rc)
{
    MapWindowPoints(HWND_DESKTOP, hwnd, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}
