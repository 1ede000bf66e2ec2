#include "TargetWindows.h"

#include "Output.h"

namespace {

const DWORD POLL_MS = 20;
const int MESSAGE_BOX_TEXT_ID = 0xFFFF;

struct CSearch {
    DWORD dwProcessId;
    HWND hwndFound;
};

BOOL CALLBACK FindVisibleDialog(HWND hwnd, LPARAM lParam)
{
    CSearch* pSearch = reinterpret_cast<CSearch*>(lParam);
    DWORD dwProcessId = 0;
    GetWindowThreadProcessId(hwnd, &dwProcessId);
    if (dwProcessId != pSearch->dwProcessId || !IsWindowVisible(hwnd))
        return TRUE;
    wchar_t szClass[16] = {};
    GetClassNameW(hwnd, szClass, 16);
    if (lstrcmpW(szClass, L"#32770") != 0 || GetDlgItem(hwnd, MESSAGE_BOX_TEXT_ID) != nullptr)
        return TRUE;
    pSearch->hwndFound = hwnd;
    return FALSE;
}

bool ProcessRunning(DWORD dwProcessId)
{
    HANDLE hProcess = OpenProcess(SYNCHRONIZE, FALSE, dwProcessId);
    if (hProcess == nullptr)
        return false;
    bool bRunning = WaitForSingleObject(hProcess, 0) == WAIT_TIMEOUT;
    CloseHandle(hProcess);
    return bRunning;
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
        CSearch search = {target.dwProcessId, nullptr};
        EnumWindows(FindVisibleDialog, reinterpret_cast<LPARAM>(&search));
        if (search.hwndFound != nullptr) {
            target.hwndDialog = search.hwndFound;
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
