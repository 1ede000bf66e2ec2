#include "PagemereApp.h"

#include "AppSettings.h"
#include "PathHelpers.h"
#include "SettingsFile.h"

#include <commctrl.h>

CPagemereApp theApp;

CPagemereApp::CPagemereApp() {}

BOOL CPagemereApp::InitInstance()
{
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&icc);
    LoadSettings();
    return FALSE;
}

void CPagemereApp::LoadSettings()
{
    ReadSettingsFile(ReplaceExtension(GetModulePath(), u"ini"), m_strLanguage, m_strViewerType, m_astrDocuments);
}

CString GetLanguage()
{
    return theApp.m_strLanguage;
}

CString GetViewerType()
{
    return theApp.m_strViewerType;
}
