// The checker's own console: whether it has one that a person sees, the
// window to own its boxes, and the wait for Enter before it closes.
#include "OwnConsole.h"

#include "report/Console.h"

#include "Utf8.h"

namespace {

// Whether the process was started with its window hidden: STARTF_USESHOWWINDOW
// with SW_HIDE in its STARTUPINFO, as a script asks for it (PowerShell's
// Start-Process -WindowStyle Hidden, WScript.Shell's Run with 0, a scheduled
// task that runs hidden), for the console window that Windows makes for it.
bool StartedHidden()
{
    STARTUPINFOW startup;
    GetStartupInfoW(&startup);
    return (startup.dwFlags & STARTF_USESHOWWINDOW) != 0 && startup.wShowWindow == SW_HIDE;
}

}  // namespace

HWND GetSeenConsoleWindow()
{
    // GetConsoleWindow is the console host's window, but not always one that
    // the user sees. On Windows 10 1809 a console made with CREATE_NO_WINDOW
    // gives a value that is no window (fixed in 1903): IsWindow tells. With
    // Windows Terminal as the default terminal (Windows 11) it is a hidden
    // pseudo window owned by the Terminal's window; the root owner
    // (GetAncestor with GA_ROOTOWNER walks the owners that GetParent gives)
    // is the window on the screen, the one that a box must own to keep it
    // above and disabled while it asks. The classic console window has no
    // owner and is its own root owner.
    HWND hwndConsole = GetConsoleWindow();
    if (hwndConsole == nullptr || !IsWindow(hwndConsole))
        return nullptr;
    HWND hwndSeen = GetAncestor(hwndConsole, GA_ROOTOWNER);
    if (hwndSeen != nullptr && IsWindowVisible(hwndSeen))
        return hwndSeen;
    // Older builds of Windows Terminal leave the pseudo window without an
    // owner: hidden as it always is, it is known by its class alone. The
    // terminal shows that console all the same, and the pseudo window is the
    // only one there is to own the boxes.
    wchar_t szClass[32];
    bool bPseudo = GetClassNameW(hwndConsole, szClass, 32) > 0 &&
                   CString(reinterpret_cast<const char16_t*>(szClass)) == u"PseudoConsoleWindow";
    return bPseudo ? hwndConsole : nullptr;
}

bool HasOwnConsole()
{
    // GetConsoleProcessList (XP and later) counts the processes attached to
    // the console: 1 when Windows made it for this process alone (a
    // double-click, a folder dropped on the program); a Command Prompt or a
    // script that started the program is attached as well. A script that
    // starts the program with a new console of its own is counted as 1 too:
    // only a start that is not hidden and a console window on the screen
    // tell a person from a script.
    DWORD adwProcesses[2];
    if (GetConsoleProcessList(adwProcesses, 2) != 1 || StartedHidden() || GetSeenConsoleWindow() == nullptr)
        return false;
    // A console that the output does not go to is a script's: nobody would
    // read it or press Enter.
    DWORD dwMode;
    return GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &dwMode) != FALSE;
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
    WriteOutput("\nPress Enter to close this window.\n");
    // The run has made windows on this thread (its boxes, the folder dialog,
    // and those the system keeps for them: the input method's, the shell's),
    // and a thread that owns windows must go on taking their messages while
    // it waits: a program that sends a message to every top-level window
    // (a change of settings) waits for each answer. ReadConsoleW takes none,
    // so the wait is MsgWaitForMultipleObjects on the console's input, which
    // is signalled while input events are waiting, and on the thread's
    // messages (QS_ALLINPUT), which are handled at once. Only Enter pressed
    // ends it; other keys, the mouse and focus events are read and dropped.
    for (;;) {
        DWORD dwWait = MsgWaitForMultipleObjects(1, &hInput, FALSE, INFINITE, QS_ALLINPUT);
        if (dwWait == WAIT_OBJECT_0 + 1) {
            MSG msg;
            while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
                TranslateMessage(&msg);
                DispatchMessageW(&msg);
            }
            continue;
        }
        INPUT_RECORD record;
        DWORD nRead = 0;
        if (dwWait != WAIT_OBJECT_0 || !ReadConsoleInputW(hInput, &record, 1, &nRead) || nRead == 0)
            break;
        if (record.EventType == KEY_EVENT && record.Event.KeyEvent.bKeyDown &&
            record.Event.KeyEvent.wVirtualKeyCode == VK_RETURN)
            break;
    }
    CloseHandle(hInput);
}
