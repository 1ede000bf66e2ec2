#pragma once
#include "CString.h"

// Copies of the application's settings, as read from the settings file.
// Callers may change the copies freely.

// The language token, lower-cased; "ru" selects the Russian texts.
CString GetLanguage();
// The viewer type token, lower-cased.
CString GetViewerType();
