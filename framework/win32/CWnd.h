#pragma once
#include "../CObject.h"

#include <windows.h>

// A window of the program, known by its handle.
class CWnd : public CObject {
public:
    CWnd() : m_hWnd(nullptr) {}

    HWND GetSafeHwnd() const { return m_hWnd; }

    HWND m_hWnd;
};
