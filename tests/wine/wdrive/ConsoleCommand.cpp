// wdrive console --command <command line> [--dir <working directory>] [--own] [--hidden]
//                [--prompt <text>] [--answers yes,no,...] [--folder cancel|<path>]
//                [--edit-box <n> --edit-path <path> --edit-text <text>]
//                [--settle-ms <ms>] [--timeout-ms <ms>]
//
// Starts a console program as a user would. With --own it gets a console of
// its own (CREATE_NEW_CONSOLE), as a double-click gives it; --hidden starts
// it as a script that asks for a hidden window does (STARTF_USESHOWWINDOW
// with SW_HIDE). A driver attached to that console would share it and
// change what the program sees, so the driver first only waits: the program
// has --settle-ms (5 s by default) to end. If it is still running then, the
// driver attaches, reads the screen, and when the prompt text shows there
// presses Enter in that console. Before that it sends a message with a
// time-out of a second to every window of the program's first thread
// (EnumThreadWindows), as a program that broadcasts to every top-level
// window does, and reports whether each answered. Without --own the program
// shares the driver's console and its standard handles are that console's,
// as when it is started from a Command Prompt: the driver only waits for it
// to end.
//
// With --own the driver also answers the program's message boxes as they
// show, each with the next of --answers ("yes" or "no"; "no" once the list
// is used up), reading the console's screen first (attaching to it then: a
// program that asks has long looked at its console). With --folder it
// answers the first other dialog the program shows, the folder dialog: it
// cancels it, or types the path into its first edit box and presses OK.
// With --edit-box, while the box of that number (from 1) is up, it writes
// --edit-text, as UTF-8, over the file --edit-path, as an editor saves a
// file, and then answers the box.
//
// Answer: {"command_line", "pid", "exit_code" (null after a time-out),
// "timed_out", "prompted" (the prompt showed and Enter was pressed),
// "ended_before_enter", "screen" (the console's lines, trailing blanks cut),
// "columns" (the width of its screen buffer),
// "boxes": [{"caption", "text", "owned", "owned_by_console", "answer",
// "screen"}], "folder_dialogs": [] or [{"caption", "typed" (the path went
// into an edit box)}], "windows_at_prompt": [{"class", "answered"}]}. The
// driver ends with 0, or 2 after a time-out.
#include "Commands.h"
#include "MessageBoxes.h"
#include "Output.h"
#include "WinText.h"

#include <windows.h>

#include <string>
#include <vector>

namespace {

const DWORD POLL_MS = 50;

// The lines of the console the driver is attached to, trailing blanks cut.
// The console's screen, its width in columns to nColumns.
std::wstring ReadScreen(SHORT& nColumns)
{
    HANDLE hOutput = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                 nullptr, OPEN_EXISTING, 0, nullptr);
    if (hOutput == INVALID_HANDLE_VALUE)
        return std::wstring();
    std::wstring strScreen;
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (GetConsoleScreenBufferInfo(hOutput, &info)) {
        nColumns = info.dwSize.X;
        std::wstring strRow(info.dwSize.X, L' ');
        for (SHORT y = 0; y <= info.dwCursorPosition.Y; ++y) {
            DWORD nRead = 0;
            ReadConsoleOutputCharacterW(hOutput, &strRow[0], info.dwSize.X, COORD{0, y}, &nRead);
            std::wstring strLine = strRow.substr(0, nRead);
            strLine.erase(strLine.find_last_not_of(L' ') + 1);
            strScreen += strLine + L"\n";
        }
    }
    CloseHandle(hOutput);
    return strScreen;
}

// Presses and releases Enter in the console the driver is attached to.
bool PressEnter()
{
    HANDLE hInput = CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, OPEN_EXISTING, 0, nullptr);
    if (hInput == INVALID_HANDLE_VALUE)
        return false;
    INPUT_RECORD aRecords[2] = {};
    for (int i = 0; i < 2; ++i) {
        aRecords[i].EventType = KEY_EVENT;
        aRecords[i].Event.KeyEvent.bKeyDown = i == 0;
        aRecords[i].Event.KeyEvent.wRepeatCount = 1;
        aRecords[i].Event.KeyEvent.wVirtualKeyCode = VK_RETURN;
        aRecords[i].Event.KeyEvent.wVirtualScanCode = WORD(MapVirtualKeyW(VK_RETURN, 0));
        aRecords[i].Event.KeyEvent.uChar.UnicodeChar = L'\r';
    }
    DWORD nWritten = 0;
    bool bDone = WriteConsoleInputW(hInput, aRecords, 2, &nWritten) && nWritten == 2;
    CloseHandle(hInput);
    return bDone;
}

// The texts of a comma-separated list.
std::vector<std::wstring> SplitList(const std::wstring& strList)
{
    std::vector<std::wstring> astrItems;
    for (size_t iStart = 0; !strList.empty() && iStart <= strList.size();) {
        size_t iEnd = strList.find(L',', iStart);
        if (iEnd == std::wstring::npos)
            iEnd = strList.size();
        astrItems.push_back(strList.substr(iStart, iEnd - iStart));
        iStart = iEnd + 1;
    }
    return astrItems;
}

BOOL CALLBACK FindEditBox(HWND hwnd, LPARAM lParam)
{
    wchar_t szClass[16] = {};
    GetClassNameW(hwnd, szClass, 16);
    if (lstrcmpiW(szClass, L"Edit") != 0 || !IsWindowVisible(hwnd))
        return TRUE;
    *reinterpret_cast<HWND*>(lParam) = hwnd;
    return FALSE;
}

// Writes the text, as UTF-8, over the file: the whole file at once, as an
// editor saves it.
bool WriteWholeFile(const std::wstring& strPath, const std::wstring& strText)
{
    int nBytes = WideCharToMultiByte(CP_UTF8, 0, strText.c_str(), int(strText.size()), nullptr, 0, nullptr, nullptr);
    std::string strBytes(size_t(nBytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, strText.c_str(), int(strText.size()), &strBytes[0], nBytes, nullptr, nullptr);
    HANDLE hFile = CreateFileW(strPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFile == INVALID_HANDLE_VALUE)
        return false;
    DWORD nWritten = 0;
    bool bWritten = WriteFile(hFile, strBytes.data(), DWORD(strBytes.size()), &nWritten, nullptr) &&
                    nWritten == strBytes.size();
    CloseHandle(hFile);
    return bWritten;
}

BOOL CALLBACK AskThreadWindow(HWND hwnd, LPARAM lParam)
{
    wchar_t szClass[256] = {};
    GetClassNameW(hwnd, szClass, 256);
    DWORD_PTR dwResult = 0;
    bool bAnswered = SendMessageTimeoutW(hwnd, WM_NULL, 0, 0, SMTO_NORMAL, 1000, &dwResult) != 0;
    reinterpret_cast<std::vector<CJsonObject>*>(lParam)->push_back(
        CJsonObject().Add("class", std::wstring(szClass)).AddBool("answered", bAnswered));
    return TRUE;
}

// Waits a little for the window to go, as a box does once answered.
void WaitUntilGone(HWND hwnd)
{
    for (DWORD dwStart = GetTickCount(); IsWindow(hwnd) && GetTickCount() - dwStart < 3000;)
        Sleep(POLL_MS);
}

int RunInConsole(const COptions& options)
{
    if (!options.Has(L"--command"))
        return WriteFailure(L"console needs --command", ERROR_INVALID_PARAMETER);
    DWORD dwStart = GetTickCount();
    DWORD dwTimeout = DWORD(options.Number(L"--timeout-ms", 20000));
    auto TimeLeft = [&]() { return GetTickCount() - dwStart < dwTimeout; };
    bool bOwn = options.Has(L"--own");
    size_t nEditBox = size_t(options.Number(L"--edit-box", 0));
    std::wstring strPrompt = options.Value(L"--prompt");
    std::vector<std::wstring> astrAnswers = SplitList(options.Value(L"--answers"));
    std::wstring strFolder = options.Value(L"--folder");

    // AllocConsole and AttachConsole point the standard handles at their
    // console; the answer goes where the driver's own output went.
    HANDLE hAnswer = GetStdHandle(STD_OUTPUT_HANDLE);
    // The driver's own console, with a window, stands for the Command
    // Prompt's; a console made for the driver by Wine may have none.
    FreeConsole();
    if (!bOwn && !AllocConsole())
        return WriteFailure(L"AllocConsole", GetLastError());

    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    SECURITY_ATTRIBUTES inheritable = {sizeof(inheritable), nullptr, TRUE};
    HANDLE hConsoleIn = INVALID_HANDLE_VALUE, hConsoleOut = INVALID_HANDLE_VALUE;
    if (!bOwn) {
        hConsoleIn = CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                 &inheritable, OPEN_EXISTING, 0, nullptr);
        hConsoleOut = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  &inheritable, OPEN_EXISTING, 0, nullptr);
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = hConsoleIn;
        startup.hStdOutput = startup.hStdError = hConsoleOut;
    }
    if (options.Has(L"--hidden")) {
        startup.dwFlags |= STARTF_USESHOWWINDOW;
        startup.wShowWindow = SW_HIDE;
    }
    std::wstring strCommandLine = options.Value(L"--command");
    std::wstring strDirectory = options.Value(L"--dir");
    PROCESS_INFORMATION process = {};
    if (!CreateProcessW(nullptr, &strCommandLine[0], nullptr, nullptr, !bOwn, bOwn ? CREATE_NEW_CONSOLE : 0,
                        nullptr, strDirectory.empty() ? nullptr : strDirectory.c_str(), &startup, &process))
        return WriteFailure(L"CreateProcessW", GetLastError());
    CloseHandle(process.hThread);

    bool bEnded = false, bPrompted = false, bEndedBeforeEnter = false;
    std::wstring strScreen;
    SHORT nColumns = 0;
    std::vector<CJsonObject> aBoxes;
    std::vector<CJsonObject> aFolderDialogs;
    std::vector<CJsonObject> aPromptWindows;
    if (bOwn) {
        DWORD dwSettle = DWORD(options.Number(L"--settle-ms", 5000));
        bool bAttached = false;
        auto Attach = [&]() {
            if (!bAttached)
                bAttached = AttachConsole(process.dwProcessId) != FALSE;
            return bAttached;
        };
        while (!bEnded && TimeLeft()) {
            for (HWND hwnd : FindMessageBoxes(process.dwProcessId)) {
                CMessageBoxInfo info = ReadMessageBox(hwnd);
                HWND hwndConsole = Attach() ? GetConsoleWindow() : nullptr;
                std::wstring strAnswer = aBoxes.size() < astrAnswers.size() ? astrAnswers[aBoxes.size()] : L"no";
                if (aBoxes.size() + 1 == nEditBox &&
                    !WriteWholeFile(options.Value(L"--edit-path"), options.Value(L"--edit-text")))
                    return WriteFailure(L"the file to edit", GetLastError());
                aBoxes.push_back(DescribeMessageBox(info)
                                     .AddBool("owned_by_console",
                                              hwndConsole != nullptr && GetWindow(hwnd, GW_OWNER) == hwndConsole)
                                     .Add("answer", strAnswer)
                                     .Add("screen", bAttached ? ReadScreen(nColumns) : std::wstring()));
                PressDialogButton(hwnd, strAnswer == L"yes" ? IDYES : IDNO);
                WaitUntilGone(hwnd);
            }
            if (!strFolder.empty() && aFolderDialogs.empty()) {
                for (HWND hwnd : FindDialogs(process.dwProcessId, false)) {
                    HWND hwndEdit = nullptr;
                    if (strFolder != L"cancel") {
                        EnumChildWindows(hwnd, FindEditBox, reinterpret_cast<LPARAM>(&hwndEdit));
                        if (hwndEdit == nullptr)
                            continue;  // not yet laid out
                        SendMessageW(hwndEdit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(strFolder.c_str()));
                    }
                    aFolderDialogs.push_back(
                        CJsonObject().Add("caption", GetWindowTextBounded(hwnd)).AddBool("typed", hwndEdit != nullptr));
                    if (!PressDialogButton(hwnd, hwndEdit != nullptr ? IDOK : IDCANCEL))
                        PostMessageW(hwnd, WM_CLOSE, 0, 0);
                    WaitUntilGone(hwnd);
                    break;
                }
            }
            if (GetTickCount() - dwStart >= dwSettle && Attach()) {
                strScreen = ReadScreen(nColumns);
                if (!strPrompt.empty() && strScreen.find(strPrompt) != std::wstring::npos) {
                    EnumThreadWindows(process.dwThreadId, AskThreadWindow, reinterpret_cast<LPARAM>(&aPromptWindows));
                    bPrompted = PressEnter();
                    break;
                }
            }
            bEnded = WaitForSingleObject(process.hProcess, POLL_MS) == WAIT_OBJECT_0;
        }
        bEndedBeforeEnter = bEnded;
    }
    while (!bEnded && TimeLeft())
        bEnded = WaitForSingleObject(process.hProcess, POLL_MS) == WAIT_OBJECT_0;
    if (!bOwn)
        strScreen = ReadScreen(nColumns);

    DWORD dwExitCode = 0;
    if (!bEnded)
        TerminateProcess(process.hProcess, ERROR_TIMEOUT);
    else
        GetExitCodeProcess(process.hProcess, &dwExitCode);
    CloseHandle(process.hProcess);
    if (hConsoleIn != INVALID_HANDLE_VALUE)
        CloseHandle(hConsoleIn);
    if (hConsoleOut != INVALID_HANDLE_VALUE)
        CloseHandle(hConsoleOut);
    FreeConsole();
    SetStdHandle(STD_OUTPUT_HANDLE, hAnswer);

    CJsonObject result;
    result.Add("command_line", options.Value(L"--command")).Add("pid", process.dwProcessId);
    if (bEnded)
        result.Add("exit_code", dwExitCode);
    else
        result.AddNull("exit_code");
    result.AddBool("timed_out", !bEnded)
        .AddBool("prompted", bPrompted)
        .AddBool("ended_before_enter", bEndedBeforeEnter)
        .Add("screen", strScreen)
        .Add("columns", uint64_t(nColumns))
        .Add("boxes", aBoxes);
    result.Add("folder_dialogs", aFolderDialogs).Add("windows_at_prompt", aPromptWindows);
    WriteResult(result);
    return bEnded ? 0 : 2;
}

}  // namespace

const CCommand g_commandConsole = {
    L"console",
    {L"--command", L"--dir", L"--prompt", L"--answers", L"--folder", L"--edit-box", L"--edit-path", L"--edit-text",
     L"--settle-ms", L"--timeout-ms"},
    {L"--own", L"--hidden"},
    RunInConsole,
    "console --command <command line> [--dir <dir>] [--own] [--hidden] [--prompt <text>] [--answers yes,no,...]\n"
    "        [--folder cancel|<path>] [--edit-box <n> --edit-path <path> --edit-text <text>]\n"
    "        [--settle-ms <ms>] [--timeout-ms <ms>]",
};
