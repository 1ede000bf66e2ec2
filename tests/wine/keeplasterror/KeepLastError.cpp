// Test-only DLL loaded into a program under test before its entry point runs.
//
// When ShellExecuteExW fails without SEE_MASK_FLAG_NO_UI, the shell shows its
// own error box. Windows then still reports the error code of the failed
// start through GetLastError; Wine's shell loses it, because the MessageBoxW
// call that shows the box resets the thread's last error. This DLL replaces
// shell32's import of MessageBoxW with a wrapper that puts the caller's last
// error back after the box has closed, so the program sees what it would see
// on Windows. Besides loading shell32 ahead of the program, nothing else in
// the program is touched.
//
// When the import has been replaced, the DLL signals the event
// "Local\PagemereKeepLastError-<process id>" if the driver created it, so the
// driver can tell that the program really ran with the fix in place.
#include <windows.h>

#include <cstring>
#include <string>

namespace {

typedef int(WINAPI* MessageBoxWFunction)(HWND, LPCWSTR, LPCWSTR, UINT);
MessageBoxWFunction g_pfnMessageBoxW = nullptr;

int WINAPI MessageBoxKeepingLastError(HWND hwnd, LPCWSTR pszText, LPCWSTR pszCaption, UINT uType)
{
    DWORD dwLastError = GetLastError();
    int nResult = g_pfnMessageBoxW(hwnd, pszText, pszCaption, uType);
    SetLastError(dwLastError);
    return nResult;
}

// Replaces the import pszFunction from pszDll in the import address table of
// hModule; stores the replaced address in *ppfnOriginal.
bool ReplaceImport(HMODULE hModule, const char* pszDll, const char* pszFunction, void* pfnReplacement,
                   void** ppfnOriginal)
{
    BYTE* pBase = reinterpret_cast<BYTE*>(hModule);
    auto* pDos = reinterpret_cast<IMAGE_DOS_HEADER*>(pBase);
    auto* pNt = reinterpret_cast<IMAGE_NT_HEADERS*>(pBase + pDos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports = pNt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (imports.VirtualAddress == 0)
        return false;

    void* pfnExpected = reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA(pszDll), pszFunction));
    for (auto* pImport = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(pBase + imports.VirtualAddress); pImport->Name;
         ++pImport) {
        if (_stricmp(reinterpret_cast<char*>(pBase + pImport->Name), pszDll) != 0)
            continue;
        auto* pAddress = reinterpret_cast<IMAGE_THUNK_DATA*>(pBase + pImport->FirstThunk);
        auto* pName = pImport->OriginalFirstThunk
                          ? reinterpret_cast<IMAGE_THUNK_DATA*>(pBase + pImport->OriginalFirstThunk)
                          : nullptr;
        for (; pAddress->u1.Function != 0; ++pAddress, pName = pName ? pName + 1 : nullptr) {
            bool bMatch;
            if (pName != nullptr) {
                if (IMAGE_SNAP_BY_ORDINAL(pName->u1.Ordinal))
                    continue;
                auto* pByName = reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(pBase + pName->u1.AddressOfData);
                bMatch = std::strcmp(reinterpret_cast<char*>(pByName->Name), pszFunction) == 0;
            } else {
                bMatch = reinterpret_cast<void*>(pAddress->u1.Function) == pfnExpected;
            }
            if (!bMatch)
                continue;
            DWORD dwProtect = 0;
            if (!VirtualProtect(&pAddress->u1.Function, sizeof(pAddress->u1.Function), PAGE_READWRITE, &dwProtect))
                return false;
            *ppfnOriginal = reinterpret_cast<void*>(pAddress->u1.Function);
            pAddress->u1.Function = reinterpret_cast<ULONG_PTR>(pfnReplacement);
            VirtualProtect(&pAddress->u1.Function, sizeof(pAddress->u1.Function), dwProtect, &dwProtect);
            return true;
        }
    }
    return false;
}

void SignalDriver()
{
    std::wstring strName = L"Local\\PagemereKeepLastError-" + std::to_wstring(GetCurrentProcessId());
    HANDLE hEvent = OpenEventW(EVENT_MODIFY_STATE, FALSE, strName.c_str());
    if (hEvent != nullptr) {
        SetEvent(hEvent);
        CloseHandle(hEvent);
    }
}

}  // namespace

BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID)
{
    if (dwReason != DLL_PROCESS_ATTACH)
        return TRUE;
    DisableThreadLibraryCalls(hInstance);
    // The programs import shell32 late, at their first call into it; loading
    // it here, before the program runs, lets its import be replaced now, and
    // the program's own late import then finds it loaded.
    HMODULE hShell = LoadLibraryW(L"shell32.dll");
    if (hShell != nullptr
        && ReplaceImport(hShell, "user32.dll", "MessageBoxW", reinterpret_cast<void*>(&MessageBoxKeepingLastError),
                         reinterpret_cast<void**>(&g_pfnMessageBoxW)))
        SignalDriver();
    return TRUE;
}
