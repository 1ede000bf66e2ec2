// The menu's settings, as the checker gives them for the disc it checks.
#include "CheckedDisc.h"

#include "settings/AppSettings.h"

namespace {

CString g_strLanguage;
CString g_strViewerType;

}  // namespace

void SetCheckedSettings(const CString& strLanguage, const CString& strViewerType)
{
    g_strLanguage = strLanguage;
    g_strViewerType = strViewerType;
}

CString GetLanguage()
{
    return g_strLanguage;
}

CString GetViewerType()
{
    return g_strViewerType;
}
