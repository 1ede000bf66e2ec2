#pragma once
#include "CString.h"

// The three texts of one start through the shell (see LaunchFile in
// ViewerPlatform.h): the file, its parameters and the working directory.
struct CLaunch {
    CString strFile;
    CString strParameters;
    CString strDirectory;
};
