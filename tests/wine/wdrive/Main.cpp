// wdrive: the Windows-side hands of the end-to-end tests. It starts the
// programs under test and acts on their windows from inside Wine, where
// exit codes, window texts and other processes' controls can be read whole.
//
// Usage: wdrive <command> [options]. Every command answers with one JSON line
// on standard output; a command that cannot do its work answers
// {"error": ..., "code": ...} and the driver ends with 1.
#include "Commands.h"
#include "Output.h"

#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

const CCommand* const g_apCommands[] = {
    &g_commandRun,
    &g_commandStart,
    &g_commandWindow,
    &g_commandTree,
    &g_commandBoxes,
    &g_commandResize,
    &g_commandDpi,
    &g_commandPing,
    &g_commandHold,
    &g_commandWait,
    &g_commandConsole,
};

std::vector<std::wstring> GetArguments()
{
    std::vector<std::wstring> astrArgs;
    int nArgs = 0;
    LPWSTR* apszArgs = CommandLineToArgvW(GetCommandLineW(), &nArgs);
    for (int i = 1; apszArgs != nullptr && i < nArgs; ++i)
        astrArgs.push_back(apszArgs[i]);
    LocalFree(apszArgs);
    return astrArgs;
}

int ShowUsage()
{
    std::fputs("usage: wdrive <command> [options]\n", stderr);
    for (const CCommand* pCommand : g_apCommands)
        std::fprintf(stderr, "  wdrive %s\n", pCommand->pszUsage);
    return WriteFailure(L"usage", ERROR_INVALID_PARAMETER);
}

}  // namespace

int main()
{
    // Rectangles and metrics in the screen's pixels, whatever the display
    // scale: a driver unaware of the scale would be given scaled-down ones.
    SetProcessDPIAware();
    // The arguments are split by the shell's rules, not the C runtime's, so
    // that a command line handed on to a program arrives exactly as given.
    std::vector<std::wstring> astrArgs = GetArguments();
    if (astrArgs.empty())
        return ShowUsage();
    for (const CCommand* pCommand : g_apCommands) {
        if (astrArgs[0] != pCommand->pszName)
            continue;
        COptions options;
        std::wstring strError;
        if (!options.Parse(std::vector<std::wstring>(astrArgs.begin() + 1, astrArgs.end()),
                           pCommand->setValueOptions, pCommand->setFlagOptions, strError))
            return WriteFailure(strError, ERROR_INVALID_PARAMETER);
        return pCommand->pfnRun(options);
    }
    return ShowUsage();
}
