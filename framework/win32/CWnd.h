#pragma once
#include "../CObject.h"
#include "../CString.h"
#include "MessageMap.h"

// A window of the program. The object knows its window by handle; windows
// whose notifications it should see (the controls bound to a dialog) also
// point back to their object through their user data.
class CWnd : public CObject {
public:
    CWnd();

    HWND GetSafeHwnd() const { return m_hWnd; }
    // The object bound to a window, or null.
    static CWnd* FromHandlePermanent(HWND hWnd);
    // Binds the object to an existing window.
    void Attach(HWND hWnd);

    void SetWindowText(const CString& strText);
    void GetClientRect(LPRECT lpRect) const;
    void GetWindowRect(LPRECT lpRect) const;
    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
    BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
    LRESULT SendMessage(UINT nMsg, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL IsIconic() const;

    // A notification of this control, sent to its parent, which hands it back
    // here first. True when handled; *pResult is then the result.
    virtual bool OnChildNotify(NMHDR* pNMHDR, LRESULT* pResult);

    static const AFX_MSGMAP* GetThisMessageMap();

    HWND m_hWnd;

protected:
    virtual const AFX_MSGMAP* GetMessageMap() const;

    // Runs this class's (or a base class's) handler for the message.
    bool OnWndMsg(UINT nMsg, WPARAM wParam, LPARAM lParam, LRESULT& lResult);
    // The system's default processing of the message being handled.
    LRESULT Default();

private:
    UINT m_nMsg;
    WPARAM m_wParam;
    LPARAM m_lParam;
};

class CButton : public CWnd {};

// The module that holds the program's resources.
HINSTANCE AfxGetResourceHandle();
