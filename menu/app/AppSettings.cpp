// The menu's settings, as the application object read them from the
// settings file before the menu was made.
#include "settings/AppSettings.h"

#include "PagemereApp.h"

CString GetLanguage()
{
    return theApp.m_strLanguage;
}

CString GetViewerType()
{
    return theApp.m_strViewerType;
}

const CStringArray& GetDocuments()
{
    return theApp.m_astrDocuments;
}
