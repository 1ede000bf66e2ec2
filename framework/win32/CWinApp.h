#pragma once
#include "CWnd.h"

#include <windows.h>

// The application: one static object of a class derived from it. The entry
// point calls its InitInstance, which runs the whole program; the process
// ends when that returns.
class CWinApp : public CObject {
public:
    CWinApp();
    ~CWinApp() override;

    virtual BOOL InitInstance();

    // The program's main window while it runs.
    CWnd* m_pMainWnd;
};

// The one application object.
CWinApp* AfxGetApp();
