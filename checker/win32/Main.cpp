// The checker's entry point on Windows: the arguments arrive as UTF-16.
#include "cli/Commands.h"
#include "CStringArray.h"
#include "disc/DiscAccess.h"
#include "FolderPicker.h"
#include "guide/GuidedRun.h"
#include "OwnConsole.h"
#include "report/Console.h"
#include "win32/ProcessStart.h"

#include <objbase.h>

namespace {

// Started on a console of its own, with no argument (double-clicked) or
// with one folder (dropped on it), the checker guides the user; a
// double-click without a folder first asks for one, and a cancelled dialog
// says how to start again (the usage is for a Command Prompt, which this
// user does not open). Anything else runs as from a Command Prompt.
int RunOnOwnConsole(const CStringArray& astrArgs)
{
    // The folder dialogs and the shell's start of the page need COM in a
    // single-threaded apartment (SHBrowseForFolder: CoInitializeEx with
    // COINIT_APARTMENTTHREADED). An apartment's thread must go on taking
    // messages while it lives, and the wait for Enter takes none: COM ends
    // with the run, before that wait (CoUninitialize, once for each
    // successful CoInitializeEx).
    bool bCom = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE));
    int nExit;
    if (astrArgs.IsEmpty()) {
        CString strDisc = PickDiscFolder();
        if (strDisc.IsEmpty()) {
            WriteOutput("No disc folder was chosen: to check one, drop it on Pagecheck.exe, or double-click "
                        "Pagecheck.exe and choose it.\n");
            nExit = FinishOutput(kExitUsage);
        } else {
            nExit = RunGuided(strDisc);
        }
    } else if (astrArgs.GetSize() == 1 && GetPathKind(GetAccessPath(astrArgs[0])) == kPathFolder) {
        nExit = RunGuided(astrArgs[0]);
    } else {
        nExit = RunPagecheck(astrArgs);
    }
    if (bCom)
        CoUninitialize();
    return nExit;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    PrepareProcess();
    CStringArray astrArgs;
    for (int i = 1; i < argc; ++i)
        astrArgs.Add(CString(reinterpret_cast<const char16_t*>(argv[i])));
    // Asked once, before anything else can attach to the console.
    bool bOwnConsole = HasOwnConsole();
    int nExit = bOwnConsole ? RunOnOwnConsole(astrArgs) : RunPagecheck(astrArgs);
    if (bOwnConsole)
        WaitForEnter();
    return nExit;
}
