#pragma once
#include <windows.h>

// The wait that WaitDispatchingMessages makes: MsgWaitForMultipleObjects,
// or a stand-in in the tests.
typedef DWORD(WINAPI* MsgWaitFunction)(DWORD nCount, const HANDLE* pHandles, BOOL fWaitAll, DWORD dwMilliseconds,
                                       DWORD dwWakeMask);

// Waits until the process has ended, handling the thread's messages
// meanwhile. A thread that owns windows must go on taking its messages
// while it waits (MsgWaitForMultipleObjects): otherwise every program that
// sends a message to all top-level windows, as installers do when they
// broadcast a change of settings, waits for it, and Windows shows the
// window as not responding. A WM_QUIT that arrives meanwhile is posted
// again for the loop that it was meant for. Where the wait itself fails,
// this waits for the process without taking messages, so that it never
// returns before the process has ended.
void WaitDispatchingMessages(HANDLE hProcess, MsgWaitFunction pfnMsgWait);
