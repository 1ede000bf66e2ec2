// The checker's own console: whether it has one, and the wait for Enter
// before it closes.
#include "OwnConsole.h"

#include "report/Console.h"

#include <windows.h>
#include "Utf8.h"

bool HasOwnConsole()
{
    // GetConsoleProcessList (XP and later) counts the processes attached to
    // the console: 1 when Windows made it for this process alone (a
    // double-click, a folder dropped on the program); a Command Prompt or a
    // script that started the program is attached as well.
    DWORD adwProcesses[2];
    if (GetConsoleProcessList(adwProcesses, 2) != 1)
        return false;
    // A console without a window (CREATE_NO_WINDOW), or one that the output
    // does not go to, is a script's: nobody would read it or press Enter.
    DWORD dwMode;
    return GetConsoleWindow() != nullptr && GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &dwMode);
}

void WaitForEnter()
{
    // CONIN$ is the console's input even when the standard input is not.
    HANDLE hInput = CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, OPEN_EXISTING, 0, nullptr);
    if (hInput == INVALID_HANDLE_VALUE)
        return;
    // Keys pressed while the check ran do not count as the answer.
    FlushConsoleInputBuffer(hInput);
    SetConsoleMode(hInput, ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT | ENABLE_PROCESSED_INPUT);
    WriteOutput("\nPress Enter to close this window.\n");
    // ReadConsoleW in line mode returns when Enter ends the line, in pieces
    // when the line is longer than the buffer.
    wchar_t achLine[64];
    for (DWORD nRead = 0; ReadConsoleW(hInput, achLine, 64, &nRead, nullptr) && nRead > 0;) {
        if (achLine[nRead - 1] == L'\n')
            break;
    }
    CloseHandle(hInput);
}
