#pragma once
#include "CString.h"

// Blanks as the settings' tokens and autorun.inf's lines have them: spaces
// and tabs.

bool IsBlank(char16_t ch);
// The text from pBegin to pEnd without the blanks at its start and end.
CString TrimBlanks(const char16_t* pBegin, const char16_t* pEnd);
