// Pagestart: asks the shell to open each file named on the command line and
// ends with the error code of the first failed start, or 0.
#include "OpenAll.h"

#include <windows.h>
#include <objbase.h>
#include <shellapi.h>

namespace {

DWORD ShellOpen(const char16_t* pszFile)
{
    SHELLEXECUTEINFOW sei;
    ZeroMemory(&sei, sizeof(sei));
    sei.cbSize = sizeof(sei);
    sei.lpVerb = L"open";
    sei.lpFile = reinterpret_cast<LPCWSTR>(pszFile);
    sei.nShow = SW_SHOWNORMAL;
    return ShellExecuteExW(&sei) ? 0 : GetLastError();
}

}  // namespace

// The parameters are not used: the command line is split afresh by the
// shell's rules, and the started programs are always shown normally.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int)
{
    int nArgs = 0;
    LPWSTR* apszArgs = CommandLineToArgvW(GetCommandLineW(), &nArgs);
    if (apszArgs == nullptr)
        return int(GetLastError());

    // The shell needs a single-threaded apartment for some of what it opens.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);

    DWORD dwResult = OpenAll(reinterpret_cast<const char16_t* const*>(apszArgs + 1), nArgs - 1, ShellOpen);
    LocalFree(apszArgs);
    return int(dwResult);
}
