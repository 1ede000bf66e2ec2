#pragma once
#include "Launch.h"
#include "Viewer.h"

// Viewers of presentations: the viewer program kept in the Data folder.

class CPowerPoint2007Viewer : public CViewer {
public:
    DWORD Open(CString strDocument) override;
};

// Makes sure the 2010 viewer is installed, running the installer from the
// Data folder and waiting for it when it is not, then starts the viewer.
class CPowerPoint2010Viewer : public CViewer {
public:
    DWORD Open(CString strDocument) override;
};

// True when the registry names both the 2010 viewer's shared library and an
// install folder holding its program, and both files exist.
bool IsPowerPointViewer2010Installed();
// Runs the installer without questions and waits until it has ended. Returns
// 0 when it was started, else the error code of the failed start.
DWORD InstallPowerPointViewer2010();

// The texts of each start, from the module directory and the document path.
CLaunch GetPowerPoint2007ViewerLaunch(CString strModuleDir, CString strDocument);
CLaunch GetPowerPoint2010ViewerLaunch(CString strModuleDir, CString strDocument);
CLaunch GetPowerPointViewer2010InstallerLaunch(CString strModuleDir);
