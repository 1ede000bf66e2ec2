#pragma once
#include "CheckOptions.h"
#include "LoadedDisc.h"
#include "report/DiscReport.h"

// The check command, and the report of a check written as it asks.

// Checks the disc folder, or the disc image file, on this machine and
// writes the report to the standard output, and as a page to the file of
// strHtml when given; returns the exit status, kExitErrors also when the
// page cannot be written.
int RunCheck(const CCheckOptions& options);

// Writes the report as a page to the file strPage, as every file the
// checker makes (WriteTarget): whole or not at all, at any path length;
// strDisc is the disc as the user named it. Returns kExitClean, or
// kExitErrors after telling why it cannot be written (a page there before
// is left as it was).
int WriteReportPage(const CString& strDisc, const CDiscReport& report, const CString& strPage);

// Writes the report of a check to the standard output, as text or JSON, and
// as a page when asked; returns the exit status of a check that found what
// the report holds.
int FinishCheck(const CCheckOptions& options, const CDiscReport& report);

// The check that follows what init or fix wrote at the top of the disc read
// into memory: the top listed again (ReloadDiscTop), then checked as
// RunCheck does, after a blank line unless its report is JSON.
int RunCheckAfterWriting(const CCheckOptions& options, CLoadedDisc& loaded);
