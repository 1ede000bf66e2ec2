// Pagestart: asks the shell to open each file named on the command line and
// ends with the error code of the first failed start, or 0.
#include "OpenAll.h"
#include "win32/ProcessStart.h"
#include "win32/ShellOpen.h"

#include <objbase.h>

namespace {

// No process handle is asked for, and the shell may show its own error box.
DWORD ShellOpen(const char16_t* pszFile)
{
    SHELLEXECUTEINFOW sei;
    FillShellOpen(sei, reinterpret_cast<LPCWSTR>(pszFile), nullptr, nullptr);
    return ShellExecuteExW(&sei) ? 0 : GetLastError();
}

}  // namespace

// The parameters are not used: the command line is split afresh by the
// shell's rules, and the started programs are always shown normally.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int)
{
    PrepareProcess();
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
