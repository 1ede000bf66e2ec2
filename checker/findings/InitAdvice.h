#pragma once
#include "CString.h"

// The init command that the findings and the commands advise, as the user
// would type it: "Pagecheck init", the disc when one is given, --menu NAME
// when the menu program is not Pagemere.exe (init would else write the
// settings and the autorun entry of Pagemere.exe), then the switches, if any.
// Arguments with blanks are quoted as the command line takes them.
CString ComposeInitCommand(const CString& strDisc, const CString& strMenuName, const char16_t* pszSwitches);
