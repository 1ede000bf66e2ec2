#include "Pagecheck.h"

#include "CheckCommand.h"
#include "Console.h"
#include "InitCommand.h"
#include "viewers/ViewerTypes.h"

namespace {

CString GetUsage()
{
    return u"Usage: Pagecheck [check] DISC [--menu NAME.exe] [--json] [--strict]\n"
           u"       Pagecheck init DISC [--language ru|en] [--viewer " +
           ListViewerTypeNames(u"|", u"|") +
           u"] [--all] [--force]\n"
           u"check: shows the menu of the disc folder DISC as the menu program will show it, and what is wrong.\n"
           u"init: writes Pagemere.ini from the documents on the disc, then checks it.\n"
           u"Exit status: 0 no error, 1 errors (with --strict also warnings), 2 wrong usage.\n";
}

int FailUsage(const CString& strProblem)
{
    WriteErrorOutput(u"Pagecheck: " + strProblem + u"\n" + GetUsage());
    return kExitUsage;
}

// A viewer type as init writes it: in the table's own letter case.
bool IsViewerTypeName(const CString& str)
{
    const CViewerType* pType = FindViewerType(str);
    return pType != nullptr && str == pType->pszName;
}

int RunInitArguments(const CStringArray& astrArgs)
{
    CInitOptions options{CString(), u"en", CString(), false, false};
    for (INT_PTR iArg = 1; iArg < astrArgs.GetSize(); ++iArg) {
        const CString& strArg = astrArgs[iArg];
        if (strArg == u"--all") {
            options.bAll = true;
        } else if (strArg == u"--force") {
            options.bForce = true;
        } else if (strArg == u"--language") {
            if (++iArg == astrArgs.GetSize() || (astrArgs[iArg] != u"ru" && astrArgs[iArg] != u"en"))
                return FailUsage(u"--language takes ru or en.");
            options.strLanguage = astrArgs[iArg];
        } else if (strArg == u"--viewer") {
            if (++iArg == astrArgs.GetSize() || !IsViewerTypeName(astrArgs[iArg]))
                return FailUsage(u"--viewer takes " + ListViewerTypeNames(u", ", u" or ") + u".");
            options.strViewerType = astrArgs[iArg];
        } else if (strArg.GetLength() > 1 && strArg[0] == u'-') {
            return FailUsage(u"unknown option " + strArg + u".");
        } else if (options.strDisc.IsEmpty()) {
            options.strDisc = strArg;
        } else {
            return FailUsage(u"only one disc folder can be written at a time.");
        }
    }
    if (options.strDisc.IsEmpty())
        return FailUsage(u"no disc folder given.");
    return RunInit(options);
}

}  // namespace

int RunPagecheck(const CStringArray& astrArgs)
{
    if (astrArgs.GetSize() > 0 && astrArgs[0] == u"init")
        return RunInitArguments(astrArgs);
    INT_PTR iArg = 0;
    if (iArg < astrArgs.GetSize() && astrArgs[iArg] == u"check")
        ++iArg;
    CCheckOptions options{CString(), u"Pagemere.exe", false, false};
    for (; iArg < astrArgs.GetSize(); ++iArg) {
        const CString& strArg = astrArgs[iArg];
        if (strArg == u"--json") {
            options.bJson = true;
        } else if (strArg == u"--strict") {
            options.bStrict = true;
        } else if (strArg == u"--menu") {
            if (++iArg == astrArgs.GetSize() || astrArgs[iArg].IsEmpty())
                return FailUsage(u"--menu needs the menu program's file name.");
            options.strMenuName = astrArgs[iArg];
        } else if (strArg == u"--help" || strArg == u"-h" || strArg == u"/?") {
            WriteOutput(GetUsage());
            return kExitClean;
        } else if (strArg.GetLength() > 1 && strArg[0] == u'-') {
            return FailUsage(u"unknown option " + strArg + u".");
        } else if (options.strDisc.IsEmpty()) {
            options.strDisc = strArg;
        } else {
            return FailUsage(u"only one disc folder can be checked at a time.");
        }
    }
    if (options.strDisc.IsEmpty())
        return FailUsage(u"no disc folder given.");
    return RunCheck(options);
}
