#pragma once
#include "ViewerPlatform.h"

// The three texts of one start through the shell.
struct CLaunch {
    CString strFile;
    CString strParameters;
    CString strDirectory;
};

inline DWORD LaunchFile(const CLaunch& launch)
{
    return LaunchFile(launch.strFile, launch.strParameters, launch.strDirectory);
}

inline DWORD LaunchFileAndWait(const CLaunch& launch)
{
    return LaunchFileAndWait(launch.strFile, launch.strParameters, launch.strDirectory);
}
