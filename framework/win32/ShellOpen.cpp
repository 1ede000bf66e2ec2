#include "ShellOpen.h"

static_assert(sizeof(void*) != 4 || sizeof(SHELLEXECUTEINFOW) == 60, "the shell's record as 32-bit Windows knows it");

void FillShellOpen(SHELLEXECUTEINFOW& sei, ULONG fMask, LPCWSTR pszFile, LPCWSTR pszParameters,
                   LPCWSTR pszDirectory)
{
    ZeroMemory(&sei, sizeof(sei));
    sei.cbSize = sizeof(sei);
    sei.fMask = fMask;
    sei.lpVerb = L"open";
    sei.lpFile = pszFile;
    sei.lpParameters = pszParameters;
    sei.lpDirectory = pszDirectory;
    sei.nShow = SW_SHOWNORMAL;
}
