#pragma once
#include "JsonWriter.h"

#include <windows.h>

#include <string>
#include <vector>

// Message boxes are dialogs (class "#32770") whose text sits in a static
// control with the id 0xFFFF, on Windows and in Wine alike.
struct CMessageBoxInfo {
    HWND hwnd = nullptr;
    std::wstring strCaption;
    std::wstring strText;
    bool bOwned = false;  // has an owner window
};

// The visible top-level dialogs of one process that are message boxes, or
// that are not, in no particular order.
std::vector<HWND> FindDialogs(DWORD dwProcessId, bool bMessageBoxes);

// The visible message boxes of one process.
std::vector<HWND> FindMessageBoxes(DWORD dwProcessId);

CMessageBoxInfo ReadMessageBox(HWND hwnd);

// {"caption", "text", "owned"}
CJsonObject DescribeMessageBox(const CMessageBoxInfo& info);

// Presses the box's OK button, or its Cancel button when it has no OK, or
// else asks it to close. Does not wait.
void CloseMessageBox(HWND hwnd);

// Presses the dialog's button of that id (IDYES, IDNO, IDOK...), as a click
// on it does. False when the dialog has no such button. Does not wait.
bool PressDialogButton(HWND hwnd, int nButton);
