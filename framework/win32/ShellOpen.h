#pragma once
#include <windows.h>
#include <shellapi.h>

// The one record (SHELLEXECUTEINFOW) through which every program starts
// what it opens: the verb "open", the started program shown normally, the
// texts passed as given (null for none, an empty text as an empty text),
// every other field zero.
//
// fMask always holds SEE_MASK_NOASYNC, so that the shell has finished the
// start when ShellExecuteExW returns. Without it a start that goes through
// DDE or an asynchronous handler can still be under way when the caller
// goes on or ends, and be lost while the call reports success
// (SHELLEXECUTEINFOW: a program that may exit right after the call must set
// SEE_MASK_NOASYNC).

// A start that the caller does not wait for (Pagestart, LaunchFile).
void FillShellOpen(SHELLEXECUTEINFOW& sei, LPCWSTR pszFile, LPCWSTR pszParameters, LPCWSTR pszDirectory);

// A start whose process the caller waits for (LaunchFileAndWait): also
// SEE_MASK_NOCLOSEPROCESS, so that hProcess receives the started process
// when the shell started one; the caller closes it.
void FillShellOpenToWait(SHELLEXECUTEINFOW& sei, LPCWSTR pszFile, LPCWSTR pszParameters, LPCWSTR pszDirectory);
