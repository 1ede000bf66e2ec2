// The check command: a disc folder or image checked, and its report written.
#include "CheckCommand.h"
#include "LoadedCheck.h"

#include "disc/DiscAccess.h"
#include "DiscWrite.h"
#include "ImageCheck.h"
#include "Commands.h"
#include "paths/PathHelpers.h"
#include "report/Console.h"
#include "report/ConsoleSink.h"
#include "report/TextFormat.h"
#include "report/Utf8Sink.h"

#include "Utf8.h"

int WriteReportPage(const CString& strDisc, const CDiscReport& report, const CString& strPage)
{
    CUtf8Sink page;
    WriteHtmlReport(strDisc, report, page);
    return WriteTarget(CTarget{strPage, GetAccessPath(strPage)}, page.GetBytes());
}

int FinishCheck(const CCheckOptions& options, const CDiscReport& report)
{
    CConsoleSink sink;
    if (options.bJson)
        WriteJsonReport(options.strDisc, report, sink);
    else
        WriteTextReport(options.strDisc, report, sink);
    sink.Flush();
    if (!options.strHtml.IsEmpty() && WriteReportPage(options.strDisc, report, options.strHtml) != kExitClean)
        return kExitErrors;
    bool bFailed = report.CountFindings(kError) > 0 || (options.bStrict && report.CountFindings(kWarning) > 0);
    return bFailed ? kExitErrors : kExitClean;
}

int RunCheck(const CCheckOptions& options)
{
    if (GetPathKind(GetAccessPath(options.strDisc)) == kPathFile)
        return RunImageCheck(options);
    CLoadedDisc loaded;
    int nExit = LoadDiscSettings(options.strDisc, options.strMenuName, loaded);
    if (nExit != kExitClean)
        return nExit;
    CDiscReport report;
    CheckLoadedFolder(options, loaded, report);
    return FinishCheck(options, report);
}

int RunCheckAfterWriting(const CCheckOptions& options, CLoadedDisc& loaded)
{
    if (!options.bJson)
        WriteOutput(u"\n");
    int nExit = ReloadDiscTop(options.strDisc, loaded);
    if (nExit != kExitClean)
        return nExit;
    CDiscReport report;
    CheckLoadedFolder(options, loaded, report);
    return FinishCheck(options, report);
}
