#include "ErrorMode.h"

#include "SystemFunction.h"

namespace {

typedef BOOL(WINAPI* PFN_SETTHREADERRORMODE)(DWORD, DWORD*);

}  // namespace

void SetQuietErrorMode()
{
    // SEM_FAILCRITICALERRORS: a removed disc or an empty drive fails the
    // call instead of showing the system's "There is no disk in the drive"
    // box. SEM_NOOPENFILEERRORBOX: no box when OpenFile cannot find a file.
    const UINT uMode = SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX;
    // SetErrorMode sets the mode of the whole process, and a child process
    // inherits its parent's mode: the viewers, the installer and every
    // document that the shell starts would run without the boxes too.
    // SetThreadErrorMode (Windows 7 and later) sets it for this thread
    // alone, the one that reads the disc; the started programs keep the
    // mode they would have without us. Before Windows 7 only the process's
    // mode can be set.
    auto pfnSetThreadErrorMode =
        GetSystemFunction<PFN_SETTHREADERRORMODE>(L"kernel32.dll", "SetThreadErrorMode");
    if (pfnSetThreadErrorMode == nullptr || !pfnSetThreadErrorMode(uMode, nullptr))
        SetErrorMode(uMode);
}
