#pragma once
#include <windows.h>
#include <shellapi.h>

// Fills SHELLEXECUTEINFOW for the verb "open", the started program
// shown normally: every other field zero, the texts passed as given (null
// for none, an empty text as an empty text). Both programs start what they
// open through this one record.
void FillShellOpen(SHELLEXECUTEINFOW& sei, ULONG fMask, LPCWSTR pszFile, LPCWSTR pszParameters,
                   LPCWSTR pszDirectory);
