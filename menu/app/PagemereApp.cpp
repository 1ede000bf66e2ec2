#include "PagemereApp.h"

#include "paths/PathHelpers.h"
#include "settings/SettingsFile.h"
#include "ui/PagemereDlg.h"

#include <commctrl.h>
#include <objbase.h>

CPagemereApp theApp;

CPagemereApp::CPagemereApp() {}

BOOL CPagemereApp::InitInstance()
{
    // The shell may hand a document's start to handlers that need COM on
    // this thread, in a single-threaded apartment.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&icc);
    LoadSettings();

    CPagemereDlg dlg;
    m_pMainWnd = &dlg;
    dlg.DoModal();
    // The dialog has ended: returning FALSE ends the program.
    m_pMainWnd = nullptr;
    return FALSE;
}

void CPagemereApp::LoadSettings()
{
    ReadSettingsFile(GetSettingsPath(GetModulePath()), m_strLanguage, m_strViewerType, m_astrDocuments);
}
