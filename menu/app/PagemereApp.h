#pragma once
#include "CStringArray.h"
#include "win32/CWinApp.h"

// The document menu application: reads the settings file once, then shows
// the menu. Its members are written by LoadSettings and only read afterwards.
class CPagemereApp : public CWinApp {
public:
    CPagemereApp();

    BOOL InitInstance() override;

    // Fills the three members from the settings file next to the program.
    // A missing or unreadable file leaves them empty and reports nothing.
    void LoadSettings();

    CString m_strLanguage;
    CString m_strViewerType;
    CStringArray m_astrDocuments;
};

extern CPagemereApp theApp;
