/* A stand-in for a DLL planted beside a program: built under the names of
   DLLs that Windows and its shell load on demand (version.dll, uxtheme.dll,
   ...), it exports nothing and does nothing but leave a marker when a process
   loads it: "<its own path>.loaded", holding the path of the program that
   loaded it. It never fails its load, so a program that does load it goes on
   as far as it can without the functions it expected. */
#include <windows.h>

static void AppendLine(HANDLE hFile, const WCHAR* pszText)
{
    DWORD cbWritten;
    WriteFile(hFile, pszText, (DWORD)(lstrlenW(pszText) * sizeof(WCHAR)), &cbWritten, NULL);
    WriteFile(hFile, L"\r\n", 2 * sizeof(WCHAR), &cbWritten, NULL);
}

BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID pReserved)
{
    WCHAR szMarker[MAX_PATH + 8];
    WCHAR szProgram[MAX_PATH];
    DWORD cch;
    HANDLE hFile;
    (void)pReserved;
    if (dwReason != DLL_PROCESS_ATTACH)
        return TRUE;
    cch = GetModuleFileNameW(hInstance, szMarker, MAX_PATH);
    if (cch == 0 || cch >= MAX_PATH)
        return TRUE;
    lstrcatW(szMarker, L".loaded");
    hFile = CreateFileW(szMarker, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL, OPEN_ALWAYS,
                        FILE_ATTRIBUTE_NORMAL, NULL);
    if (hFile == INVALID_HANDLE_VALUE)
        return TRUE;
    cch = GetModuleFileNameW(NULL, szProgram, MAX_PATH);
    szProgram[cch < MAX_PATH ? cch : MAX_PATH - 1] = L'\0';
    AppendLine(hFile, szProgram);
    CloseHandle(hFile);
    return TRUE;
}
