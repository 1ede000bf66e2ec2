// The checker's entry point on Windows: the arguments arrive as UTF-16.
#include "cli/Pagecheck.h"
#include "CStringArray.h"
#include "OwnConsole.h"
#include "win32/ProcessStart.h"

int wmain(int argc, wchar_t** argv)
{
    PrepareProcess();
    CStringArray astrArgs;
    for (int i = 1; i < argc; ++i)
        astrArgs.Add(CString(reinterpret_cast<const char16_t*>(argv[i])));
    int nExit = RunPagecheck(astrArgs);
    if (HasOwnConsole())
        WaitForEnter();
    return nExit;
}
