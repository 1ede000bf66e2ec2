#pragma once
#include "CWnd.h"

class CDialog;

// What DoDataExchange works on: the dialog whose controls are bound.
struct CDataExchange {
    CDialog* m_pDlgWnd;
};

// A modal dialog built from a dialog template of the program's resources.
class CDialog : public CWnd {
public:
    CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);

    // Shows the dialog and returns when it ends, with the code given to EndDialog.
    INT_PTR DoModal();
    void EndDialog(int nResult);
    // Runs DoDataExchange; the dialogs here only bind controls, which cannot fail.
    BOOL UpdateData();

protected:
    // Binds the controls to their objects (DDX_Control), then returns TRUE so
    // that the system sets the focus.
    virtual BOOL OnInitDialog();
    virtual void DoDataExchange(CDataExchange* pDX);
    // Enter or the default button (IDOK): UpdateData, then ends with IDOK.
    virtual void OnOK();
    // Escape, Cancel or the close box (IDCANCEL): ends with IDCANCEL.
    virtual void OnCancel();
    // The dialog manager's own painting.
    void OnPaint();

private:
    static INT_PTR CALLBACK DialogProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);
    INT_PTR OnDialogMessage(UINT nMsg, WPARAM wParam, LPARAM lParam);

    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;
};

typedef CDialog CDialogEx;

// Binds a control of the dialog to its object.
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
