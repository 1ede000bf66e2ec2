// The checker's wait for Enter (WaitForEnter) serves the windows of its
// thread while it waits: a window made on the test's thread answers a
// message that another thread sends with a time-out, as a program that
// broadcasts to every top-level window does; that thread then presses a
// key that is not Enter, and Enter, in the test's console, and the wait
// ends on Enter alone. WriteOutput, the prompt's way out, is this file's
// own and keeps what it is given.
#include "win32/OwnConsole.h"

#include "report/Console.h"

#include <gtest/gtest.h>

namespace {

const UINT kAnswerMilliseconds = 5000;

CString g_strOutput;

struct CAsker {
    HWND hwnd;
    bool bAnswered;
};

volatile LONG g_nEnterPressed;

// Writes one key's press and release into the console's input.
void PressKey(HANDLE hInput, WORD wKey, wchar_t ch)
{
    INPUT_RECORD aRecords[2] = {};
    for (int i = 0; i < 2; ++i) {
        aRecords[i].EventType = KEY_EVENT;
        aRecords[i].Event.KeyEvent.bKeyDown = i == 0;
        aRecords[i].Event.KeyEvent.wRepeatCount = 1;
        aRecords[i].Event.KeyEvent.wVirtualKeyCode = wKey;
        aRecords[i].Event.KeyEvent.uChar.UnicodeChar = ch;
    }
    DWORD nWritten = 0;
    WriteConsoleInputW(hInput, aRecords, 2, &nWritten);
}

DWORD WINAPI AskThenPressEnter(LPVOID pParam)
{
    CAsker* pAsker = static_cast<CAsker*>(pParam);
    DWORD_PTR dwResult = 0;
    pAsker->bAnswered =
        SendMessageTimeoutW(pAsker->hwnd, WM_NULL, 0, 0, SMTO_NORMAL, kAnswerMilliseconds, &dwResult) != 0;
    HANDLE hInput = CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, OPEN_EXISTING, 0, nullptr);
    PressKey(hInput, 'A', L'a');
    // The wait has a while to take the other key up before Enter comes.
    Sleep(300);
    InterlockedExchange(&g_nEnterPressed, 1);
    PressKey(hInput, VK_RETURN, L'\r');
    CloseHandle(hInput);
    return 0;
}

}  // namespace

void WriteOutput(const CString& strText)
{
    g_strOutput += strText;
}

TEST(WaitForEnter, ServesTheThreadsWindowsAndEndsOnEnter)
{
    // A console of the test's own, as a double-click gives the checker; the
    // standard handles, which AllocConsole points at it, are put back after.
    HANDLE ahStd[3] = {GetStdHandle(STD_INPUT_HANDLE), GetStdHandle(STD_OUTPUT_HANDLE), GetStdHandle(STD_ERROR_HANDLE)};
    FreeConsole();
    ASSERT_TRUE(AllocConsole());
    CAsker asker = {CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr), false};
    ASSERT_NE(asker.hwnd, nullptr);
    g_nEnterPressed = 0;
    HANDLE hThread = CreateThread(nullptr, 0, AskThenPressEnter, &asker, 0, nullptr);
    ASSERT_NE(hThread, nullptr);
    WaitForEnter();
    bool bEndedAfterEnter = g_nEnterPressed != 0;
    WaitForSingleObject(hThread, INFINITE);
    CloseHandle(hThread);
    DestroyWindow(asker.hwnd);
    FreeConsole();
    SetStdHandle(STD_INPUT_HANDLE, ahStd[0]);
    SetStdHandle(STD_OUTPUT_HANDLE, ahStd[1]);
    SetStdHandle(STD_ERROR_HANDLE, ahStd[2]);

    EXPECT_TRUE(asker.bAnswered) << "the window did not answer while the wait went on";
    EXPECT_TRUE(bEndedAfterEnter) << "the wait ended before Enter";
    EXPECT_TRUE(g_strOutput == CString(u"\nPress Enter to close this window.\n"));
}
