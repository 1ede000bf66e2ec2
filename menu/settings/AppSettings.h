#pragma once
#include "CString.h"
#include "CStringArray.h"

// The application's settings, as read once from the settings file before the
// menu exists. The menu gives those its application object holds
// (app/AppSettings.cpp); the checker those of the disc it checks
// (checker/menuhost/AppSettings.cpp); the native tests of the viewers set
// them in tests/unit/viewers/RecordingSystem.cpp.

// A copy of the language token, lower-cased; "ru" selects the Russian texts.
CString GetLanguage();
// A copy of the viewer type token, lower-cased.
CString GetViewerType();
// The document entries, in the order of the settings file.
const CStringArray& GetDocuments();
