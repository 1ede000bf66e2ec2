#include "MessageBoxes.h"

#include "WinText.h"

namespace {

const int MESSAGE_BOX_TEXT_ID = 0xFFFF;

struct CSearch {
    DWORD dwProcessId;
    bool bMessageBoxes;
    std::vector<HWND> ahwndFound;
};

BOOL CALLBACK CollectDialog(HWND hwnd, LPARAM lParam)
{
    CSearch* pSearch = reinterpret_cast<CSearch*>(lParam);
    DWORD dwProcessId = 0;
    GetWindowThreadProcessId(hwnd, &dwProcessId);
    if (dwProcessId != pSearch->dwProcessId || !IsWindowVisible(hwnd))
        return TRUE;
    wchar_t szClass[16] = {};
    GetClassNameW(hwnd, szClass, 16);
    if (lstrcmpW(szClass, L"#32770") == 0
        && (GetDlgItem(hwnd, MESSAGE_BOX_TEXT_ID) != nullptr) == pSearch->bMessageBoxes)
        pSearch->ahwndFound.push_back(hwnd);
    return TRUE;
}

}  // namespace

std::vector<HWND> FindDialogs(DWORD dwProcessId, bool bMessageBoxes)
{
    CSearch search = {dwProcessId, bMessageBoxes, {}};
    EnumWindows(CollectDialog, reinterpret_cast<LPARAM>(&search));
    return search.ahwndFound;
}

std::vector<HWND> FindMessageBoxes(DWORD dwProcessId)
{
    return FindDialogs(dwProcessId, true);
}

CMessageBoxInfo ReadMessageBox(HWND hwnd)
{
    CMessageBoxInfo info;
    info.hwnd = hwnd;
    info.strCaption = GetWindowTextBounded(hwnd);
    info.strText = GetWindowTextBounded(GetDlgItem(hwnd, MESSAGE_BOX_TEXT_ID));
    info.bOwned = GetWindow(hwnd, GW_OWNER) != nullptr;
    return info;
}

CJsonObject DescribeMessageBox(const CMessageBoxInfo& info)
{
    return CJsonObject().Add("caption", info.strCaption).Add("text", info.strText).AddBool("owned", info.bOwned);
}

bool PressDialogButton(HWND hwnd, int nButton)
{
    HWND hwndButton = GetDlgItem(hwnd, nButton);
    if (hwndButton == nullptr)
        return false;
    PostMessageW(hwnd, WM_COMMAND, MAKEWPARAM(nButton, BN_CLICKED), reinterpret_cast<LPARAM>(hwndButton));
    return true;
}

void CloseMessageBox(HWND hwnd)
{
    if (!PressDialogButton(hwnd, IDOK) && !PressDialogButton(hwnd, IDCANCEL))
        PostMessageW(hwnd, WM_CLOSE, 0, 0);
}
