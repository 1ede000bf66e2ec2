#include "CWinApp.h"
#include "ProcessStart.h"

namespace {

CWinApp* g_pApp = nullptr;

}  // namespace

CWinApp::CWinApp() : m_pMainWnd(nullptr)
{
    g_pApp = this;
}

CWinApp::~CWinApp()
{
    g_pApp = nullptr;
}

BOOL CWinApp::InitInstance()
{
    return FALSE;
}

CWinApp* AfxGetApp()
{
    return g_pApp;
}

// Entry point of a program built on CWinApp. Its parameters are not used: the
// application reads what it needs itself.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int)
{
    PrepareProcess();
    AfxGetApp()->InitInstance();
    return 0;
}
