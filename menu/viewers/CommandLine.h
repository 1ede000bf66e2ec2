#pragma once
#include "CString.h"

// Quotes one argument so that a program splitting its command line by the
// usual Windows rules receives it whole and unchanged. An argument without
// double-quote characters, and not ending in a backslash, is simply put
// between double quotes; in others the backslashes before a quote and at the
// end are doubled and each quote is escaped.
CString QuoteArgument(CString strArgument);

// The argument as it is when it holds no blank, tab or double-quote
// character, else QuoteArgument of it: ordinary switches keep their plain form.
CString QuoteArgumentIfNeeded(CString strArgument);
