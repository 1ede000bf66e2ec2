#include "OpenAll.h"

DWORD OpenAll(const char16_t* const* apszFiles, int nFiles, OpenFunction pfnOpen)
{
    DWORD dwResult = 0;
    for (int i = 0; i < nFiles; ++i) {
        DWORD dwError = pfnOpen(apszFiles[i]);
        if (dwResult == 0)
            dwResult = dwError;
    }
    return dwResult;
}
