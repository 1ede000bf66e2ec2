#include "ProcessStart.h"

#include "DllSearch.h"
#include "ErrorMode.h"
#include "SystemDlls.h"

void PrepareProcess()
{
    SetQuietErrorMode();
    RestrictDllSearch(FindSetDefaultDllDirectories());
    LoadSystemDlls();
}
