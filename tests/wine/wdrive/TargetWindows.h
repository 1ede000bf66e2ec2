#pragma once
#include "JsonWriter.h"
#include "Options.h"

#include <windows.h>

#include <cstdint>
#include <vector>

// Finding and reading the windows of a running program from outside, as an
// accessibility tool would. Every message sent to them has a bounded wait,
// so that a program that hangs cannot hold up the driver.

const DWORD SEND_TIMEOUT_MS = 5000;

// The process a window command acts on (--pid) and how long it waits for
// that process's dialog to be shown (--wait-ms).
struct CTarget {
    DWORD dwProcessId = 0;
    HWND hwndDialog = nullptr;
};

// Reads --pid and waits up to --wait-ms (default 10 s) for a visible
// top-level dialog of the process that is not a message box. Returns 0, or
// the driver's exit code after answering with the failure.
int FindTarget(const COptions& options, CTarget& target);

// Sends a message and waits at most dwTimeoutMs for the answer; false when
// none came in time.
bool SendBounded(HWND hwnd, UINT nMsg, WPARAM wParam, LPARAM lParam, LRESULT& lResult,
                 DWORD dwTimeoutMs = SEND_TIMEOUT_MS);

// The four sides of a rectangle: left, top, right, bottom.
std::vector<int64_t> RectNumbers(const RECT& rc);

// A window's rectangle on the screen.
RECT GetScreenRect(HWND hwnd);

// A window's client area on the screen.
RECT GetClientScreenRect(HWND hwnd);

// A rectangle of the screen in the client coordinates of hwnd.
RECT ScreenToClientRect(HWND hwnd, RECT rc);

// The options every window command takes.
#define TARGET_OPTIONS L"--pid", L"--wait-ms"
