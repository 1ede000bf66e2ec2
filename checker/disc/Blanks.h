#pragma once
#include "CString.h"

// Blanks as the settings' tokens and autorun.inf's lines have them: spaces
// and tabs.

bool IsBlank(char16_t ch);
// The text from pBegin to pEnd without the blanks at its start and end.
CString TrimBlanks(const char16_t* pBegin, const char16_t* pEnd);
// True when the text holds a carriage return or a line feed.
bool HasLineBreak(const CString& str);
// The token as its writer meant it: without the blanks and line breaks at
// its start and end, and with "\" for every "/".
CString CleanToken(const CString& strToken);
