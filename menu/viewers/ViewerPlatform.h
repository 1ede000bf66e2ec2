#pragma once
#include "CString.h"
#include "Launch.h"

// What the viewers ask of the system: shell starts, the registry and the
// message box. On Windows it is viewers/win32/ViewerPlatform.cpp; the checker
// writes every start down instead of making it (checker/menuhost/ViewerPlatform.cpp);
// the native tests link tests/unit/viewers/RecordingSystem.cpp, which records
// every call and answers as the test says.

class CWnd;

// Asks the shell (ShellExecuteExW) to open the launch's file with its
// parameters in its directory (each passed as given, empty ones as empty
// texts) and does not wait. Returns 0 or the Win32 error code of the failed
// start.
DWORD LaunchFile(const CLaunch& launch);
// The same start; then waits, without a time-out, until the started process
// ends, when the shell started one. Returns 0 or the error code of the failed
// start; the process's own exit code is never read. While it waits, the
// application's main window is disabled and the thread's messages are
// handled, so the window stays responsive but takes no input; it is enabled
// again before this returns.
DWORD LaunchFileAndWait(const CLaunch& launch);

// Writes a text value under HKEY_CURRENT_USER, creating the key when it is
// missing. Failures are silent.
void WriteUserString(CString strKey, CString strValueName, CString strText);
// Reads a non-empty REG_SZ value of at most 259 units from the 32-bit view of
// HKEY_LOCAL_MACHINE. False when the key or value is missing, of another
// type, too long, or empty.
bool ReadMachineString32(CString strKey, CString strValueName, CString& strText);

// Shows a message box with one OK button and no icon, owned by the window,
// and waits until the user closes it.
void ShowMessageBox(CWnd* pOwner, CString strText, CString strCaption);
