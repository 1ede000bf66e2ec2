#pragma once
#include "../CObject.h"
#include "../CString.h"
#include "MessageMap.h"

// A dialog of the program or a control in one: the only windows this layer
// serves. The object knows its window by handle; windows whose notifications
// it should see (the controls bound to a dialog) also point back to their
// object through their user data. Messages reach the object through its
// dialog's procedure, so what a handler leaves undone is done by the dialog
// manager, never by DefWindowProc called from inside that procedure.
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
    // Stops (FALSE) or resumes (TRUE) the window's redrawing after changes.
    void SetRedraw(BOOL bRedraw = TRUE);
    void Invalidate(BOOL bErase = TRUE);
    BOOL IsIconic() const;

    // A notification of this control, sent to its parent, which hands it back
    // here first. True when handled; *pResult is then the result.
    virtual bool OnChildNotify(NMHDR* pNMHDR, LRESULT* pResult);

    static const AFX_MSGMAP* GetThisMessageMap();

    HWND m_hWnd;

protected:
    virtual const AFX_MSGMAP* GetMessageMap() const;

    // Runs this class's (or a base class's) handler for the message. True
    // when a handler handled it and did not ask for the default processing.
    bool OnWndMsg(UINT nMsg, WPARAM wParam, LPARAM lParam, LRESULT& lResult);
    // Leaves the default processing of the message being handled to the
    // dialog manager, which does it once the handler has returned: the
    // dialog procedure returns FALSE for the message. It cannot be done at
    // once: DefDlgProcW, whose default processing it is, "should not be
    // called by a dialog box procedure; doing so results in recursive
    // execution".
    void LeaveDefaultToDialogManager();

private:
    bool m_bLeaveDefault;
};

class CButton : public CWnd {};

// The module that holds the program's resources.
HINSTANCE AfxGetResourceHandle();
