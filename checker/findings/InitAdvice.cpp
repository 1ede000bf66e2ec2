// The init command that the findings and the commands advise.
#include "InitAdvice.h"

#include "disc/DiscNames.h"
#include "viewers/CommandLine.h"

CString ComposeInitCommand(const CString& strDisc, const CString& strMenuName, const char16_t* pszSwitches)
{
    CString strCommand = u"Pagecheck init";
    if (!strDisc.IsEmpty())
        strCommand += u" " + QuoteArgumentIfNeeded(strDisc);
    if (strMenuName != kMenuProgramName)
        strCommand += u" --menu " + QuoteArgumentIfNeeded(strMenuName);
    if (pszSwitches != nullptr)
        strCommand += u" " + CString(pszSwitches);
    return strCommand;
}
