// The wait of LaunchFileAndWait (WaitDispatchingMessages) never returns
// before the process has ended: not with the system's wait, nor when the
// wait fails at once or after handling messages. An event that a thread of
// the test sets after a while stands in for the process; a WM_QUIT posted
// before the wait is still there after it.
#include "viewers/win32/MessageWait.h"

#include <gtest/gtest.h>

namespace {

const DWORD kProcessMilliseconds = 200;
const WPARAM kQuitCode = 7;

volatile LONG g_nEnded;
int g_nWaits;

DWORD WINAPI EndAfterAWhile(LPVOID pEvent)
{
    Sleep(kProcessMilliseconds);
    InterlockedExchange(&g_nEnded, 1);
    SetEvent(static_cast<HANDLE>(pEvent));
    return 0;
}

DWORD WINAPI FailAtOnce(DWORD, const HANDLE*, BOOL, DWORD, DWORD)
{
    ++g_nWaits;
    SetLastError(ERROR_INVALID_PARAMETER);
    return WAIT_FAILED;
}

// Reports a message the first time, as the system's wait does when one
// arrives, and fails after.
DWORD WINAPI FailAfterAMessage(DWORD, const HANDLE*, BOOL, DWORD, DWORD)
{
    if (g_nWaits++ == 0)
        return WAIT_OBJECT_0 + 1;
    SetLastError(ERROR_INVALID_PARAMETER);
    return WAIT_FAILED;
}

TEST(MessageWait, NeverEndsBeforeTheProcess)
{
    const struct {
        const char* pszName;
        MsgWaitFunction pfnWait;
    } aCases[] = {
        {"the system's wait", MsgWaitForMultipleObjects},
        {"a wait that fails at once", FailAtOnce},
        {"a wait that fails after a message", FailAfterAMessage},
    };
    for (const auto& c : aCases) {
        g_nEnded = 0;
        g_nWaits = 0;
        HANDLE hProcess = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        ASSERT_NE(hProcess, nullptr) << c.pszName;
        HANDLE hThread = CreateThread(nullptr, 0, EndAfterAWhile, hProcess, 0, nullptr);
        ASSERT_NE(hThread, nullptr) << c.pszName;
        PostQuitMessage(int(kQuitCode));

        WaitDispatchingMessages(hProcess, c.pfnWait);
        EXPECT_EQ(g_nEnded, 1) << c.pszName;
        MSG msg;
        EXPECT_TRUE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << c.pszName;
        EXPECT_EQ(msg.wParam, kQuitCode) << c.pszName;

        WaitForSingleObject(hThread, INFINITE);
        CloseHandle(hThread);
        CloseHandle(hProcess);
    }
}

}  // namespace
