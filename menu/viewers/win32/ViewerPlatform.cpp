// The viewers' side of the system on Windows: shell starts, the registry and
// the message box.
#include "viewers/ViewerPlatform.h"

#include "viewers/win32/MessageWait.h"
#include "win32/CWinApp.h"
#include "win32/CWnd.h"
#include "win32/ShellOpen.h"
#include "win32/WideText.h"

namespace {

// Closes a registry key on every path out of the scope that opened it.
class CRegKey {
public:
    CRegKey() : m_hKey(nullptr) {}
    ~CRegKey()
    {
        if (m_hKey != nullptr)
            RegCloseKey(m_hKey);
    }
    HKEY* operator&() { return &m_hKey; }
    operator HKEY() const { return m_hKey; }

private:
    HKEY m_hKey;
};

}  // namespace

DWORD LaunchFile(const CLaunch& launch)
{
    // Empty texts go to the shell as empty texts, not as null.
    SHELLEXECUTEINFOW sei;
    FillShellOpen(sei, WideText(launch.strFile), WideText(launch.strParameters), WideText(launch.strDirectory));
    return ShellExecuteExW(&sei) ? 0 : GetLastError();
}

DWORD LaunchFileAndWait(const CLaunch& launch)
{
    SHELLEXECUTEINFOW sei;
    FillShellOpenToWait(sei, WideText(launch.strFile), WideText(launch.strParameters),
                        WideText(launch.strDirectory));
    if (!ShellExecuteExW(&sei))
        return GetLastError();
    if (sei.hProcess != nullptr) {
        // The menu takes no input while it waits, and is enabled again
        // before anything else is started.
        CWnd* pOwner = AfxGetApp()->m_pMainWnd;
        HWND hwndOwner = pOwner != nullptr ? pOwner->GetSafeHwnd() : nullptr;
        HWND hwndFocus = GetFocus();
        bool bDisabled = hwndOwner != nullptr && !EnableWindow(hwndOwner, FALSE);
        WaitDispatchingMessages(sei.hProcess, MsgWaitForMultipleObjects);
        CloseHandle(sei.hProcess);
        if (bDisabled) {
            EnableWindow(hwndOwner, TRUE);
            if (hwndFocus != nullptr)
                SetFocus(hwndFocus);
        }
    }
    return 0;
}

void WriteUserString(CString strKey, CString strValueName, CString strText)
{
    CRegKey key;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, WideText(strKey), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr,
                        &key, nullptr) != ERROR_SUCCESS)
        return;
    RegSetValueExW(key, WideText(strValueName), 0, REG_SZ, reinterpret_cast<const BYTE*>(strText.GetString()),
                   DWORD(strText.GetLength() + 1) * sizeof(WCHAR));
}

bool ReadMachineString32(CString strKey, CString strValueName, CString& strText)
{
    CRegKey key;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, WideText(strKey), 0, KEY_QUERY_VALUE | KEY_WOW64_32KEY, &key) != ERROR_SUCCESS)
        return false;
    // One unit more than the size given to the system: the text always ends
    // in a zero, whatever was stored.
    WCHAR szValue[MAX_PATH + 1] = {};
    DWORD dwType = 0;
    DWORD cbValue = MAX_PATH * sizeof(WCHAR);
    if (RegQueryValueExW(key, WideText(strValueName), nullptr, &dwType, reinterpret_cast<BYTE*>(szValue), &cbValue) !=
            ERROR_SUCCESS ||
        dwType != REG_SZ || szValue[0] == 0)
        return false;
    strText = reinterpret_cast<const char16_t*>(szValue);
    return true;
}

void ShowMessageBox(CWnd* pOwner, CString strText, CString strCaption)
{
    MessageBoxW(pOwner != nullptr ? pOwner->GetSafeHwnd() : nullptr, WideText(strText), WideText(strCaption), MB_OK);
}
