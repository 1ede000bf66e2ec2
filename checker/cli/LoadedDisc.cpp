// The disc folder read into memory once per run, and its top listed again after a write.
#include "LoadedDisc.h"

#include "Commands.h"
#include "disc/DiscAccess.h"
#include "disc/ScanDisc.h"
#include "paths/PathHelpers.h"
#include "report/Console.h"
#include "report/TextFormat.h"
#include "settings/SettingsFile.h"

namespace {

// Tells the user that the disc folder cannot be listed; returns kExitErrors.
int RefuseUnlistedDisc(const CString& strDisc, DWORD dwError)
{
    WriteErrorLine("the folder " + QuoteVisibly(strDisc) + " cannot be read (" + DescribeSystemError(dwError) + u").");
    return kExitErrors;
}

// Tells the user when the disc's path names no folder (any more); returns
// kExitUsage then, else kExitClean.
int RefuseOtherThanFolder(const CString& strDisc, const CString& strDiscPath)
{
    PathKind kind = GetPathKind(strDiscPath);
    if (kind == kPathFolder)
        return kExitClean;
    WriteErrorLine(QuoteVisibly(strDisc) + (kind == kPathMissing ? " does not exist." : " is a file, not a disc folder."));
    return kExitUsage;
}

void FindSettings(CLoadedDisc& loaded)
{
    loaded.pSettings = loaded.disc.FindChild(loaded.disc.GetRoot(), loaded.strSettingsName);
}

}  // namespace

int LoadDisc(const CString& strDisc, CString& strDiscPath, CDiscTree& disc)
{
    strDiscPath = GetAccessPath(strDisc);
    int nExit = RefuseOtherThanFolder(strDisc, strDiscPath);
    if (nExit != kExitClean)
        return nExit;
    DWORD dwError = ScanDisc(strDiscPath, disc);
    return dwError == 0 ? kExitClean : RefuseUnlistedDisc(strDisc, dwError);
}

int LoadDiscSettings(const CString& strDisc, const CString& strMenuName, CLoadedDisc& loaded)
{
    int nExit = LoadDisc(strDisc, loaded.strDiscPath, loaded.disc);
    loaded.strSettingsName = GetSettingsPath(strMenuName);
    FindSettings(loaded);
    return nExit;
}

int ReloadDiscTop(const CString& strDisc, CLoadedDisc& loaded)
{
    int nExit = RefuseOtherThanFolder(strDisc, loaded.strDiscPath);
    if (nExit != kExitClean)
        return nExit;
    DWORD dwError = RescanDiscTop(loaded.strDiscPath, loaded.disc);
    FindSettings(loaded);
    return dwError == 0 ? kExitClean : RefuseUnlistedDisc(strDisc, dwError);
}
