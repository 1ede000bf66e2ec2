#include "MessageWait.h"

void WaitDispatchingMessages(HANDLE hProcess, MsgWaitFunction pfnMsgWait)
{
    bool bQuit = false;
    WPARAM nQuitCode = 0;
    DWORD dwWait;
    // MsgWaitForMultipleObjects reports only messages that arrived since the
    // thread last looked at its queue, so each wake-up empties the queue.
    while ((dwWait = pfnMsgWait(1, &hProcess, FALSE, INFINITE, QS_ALLINPUT)) == WAIT_OBJECT_0 + 1) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                bQuit = true;
                nQuitCode = msg.wParam;
                continue;
            }
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    // Anything but WAIT_OBJECT_0 is WAIT_FAILED here (one handle, no
    // time-out): the wait could not be made, and the process may well still
    // run. WaitForSingleObject waits for it without the messages; the
    // caller's window stays disabled meanwhile.
    if (dwWait != WAIT_OBJECT_0)
        WaitForSingleObject(hProcess, INFINITE);
    if (bQuit)
        PostQuitMessage(int(nQuitCode));
}
