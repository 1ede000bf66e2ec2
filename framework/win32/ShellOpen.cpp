#include "ShellOpen.h"

static_assert(sizeof(void*) != 4 || sizeof(SHELLEXECUTEINFOW) == 60, "the shell's record as 32-bit Windows knows it");

namespace {

void FillRecord(SHELLEXECUTEINFOW& sei, ULONG fMask, LPCWSTR pszFile, LPCWSTR pszParameters, LPCWSTR pszDirectory)
{
    ZeroMemory(&sei, sizeof(sei));
    sei.cbSize = sizeof(sei);
    sei.fMask = SEE_MASK_NOASYNC | fMask;
    sei.lpVerb = L"open";
    sei.lpFile = pszFile;
    sei.lpParameters = pszParameters;
    sei.lpDirectory = pszDirectory;
    sei.nShow = SW_SHOWNORMAL;
}

}  // namespace

void FillShellOpen(SHELLEXECUTEINFOW& sei, LPCWSTR pszFile, LPCWSTR pszParameters, LPCWSTR pszDirectory)
{
    FillRecord(sei, 0, pszFile, pszParameters, pszDirectory);
}

void FillShellOpenToWait(SHELLEXECUTEINFOW& sei, LPCWSTR pszFile, LPCWSTR pszParameters, LPCWSTR pszDirectory)
{
    FillRecord(sei, SEE_MASK_NOCLOSEPROCESS, pszFile, pszParameters, pszDirectory);
}
