// The guided run's questions, page folder and page opening on Windows.
#include "guide/GuidePlatform.h"

#include "disc/DiscAccess.h"
#include "OwnConsole.h"
#include "Utf8.h"
#include "win32/ShellOpen.h"
#include "win32/WideText.h"

#include <windows.h>

bool AskYesNo(const CString& strQuestion)
{
    // Owned by the console window the user sees (GetSeenConsoleWindow), the
    // box stays above it and the console takes no input until it is
    // answered. A box with Yes and No has no Cancel: Esc and the close
    // button do nothing, so every answer is a click or a key on a button; 0
    // (the box could not be shown) counts as No, which writes nothing.
    return MessageBoxW(GetSeenConsoleWindow(), WideText(strQuestion), L"Pagecheck", MB_YESNO) == IDYES;
}

DWORD MakePageFolder(CString& strFolder)
{
    // GetTempPathW gives TMP, TEMP, USERPROFILE or the Windows folder, the
    // first that is set, ending with a backslash and at most MAX_PATH + 1
    // characters; it does not check that the folder exists.
    wchar_t achTemp[MAX_PATH + 2];
    DWORD nLength = GetTempPathW(MAX_PATH + 2, achTemp);
    if (nLength == 0 || nLength >= MAX_PATH + 2)
        return nLength == 0 ? GetLastError() : DWORD(ERROR_FILENAME_EXCED_RANGE);
    strFolder = CString(reinterpret_cast<const char16_t*>(achTemp)) + "Pagecheck";
    // A folder made by an earlier run is kept (ERROR_ALREADY_EXISTS); its
    // page is replaced. CreateDirectoryW takes at most 248 characters
    // without "\\?\" (MAX_PATH less room for an 8.3 name), which a long
    // TEMP reaches.
    if (CreateDirectoryW(WideText(GetAccessPath(strFolder)), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS)
        return 0;
    return GetLastError();
}

bool OpenPage(const CString& strPath)
{
    // The shell's starts take paths of less than MAX_PATH, without "\\?\":
    // a path that the file functions take can be one that the shell cannot
    // interpret (Naming Files, Paths, and Namespaces). Such a page is left
    // for the user to open.
    if (strPath.GetLength() >= MAX_PATH)
        return false;
    // FillShellOpen sets SEE_MASK_NOASYNC: the checker may end soon after,
    // and without it a start that the shell hands on (DDE, an asynchronous
    // handler) can be lost. COM is the console thread's single-threaded
    // apartment (win32/Main.cpp).
    SHELLEXECUTEINFOW sei;
    FillShellOpen(sei, WideText(strPath), nullptr, nullptr);
    return ShellExecuteExW(&sei) != FALSE;
}
