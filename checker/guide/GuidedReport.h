#pragma once
#include "CStringArray.h"
#include "report/Reports.h"

// The guided run's report in its window, for a publisher who reads it once
// and then acts: in this order what the run wrote (astrWritten, a line for
// each file), the menu as it will show (names only, each folder's documents
// under it), the errors and warnings each with its title and what to do,
// how many notes the page adds, and whether Pagecheck can make edits that
// were declined. The starts, codes and parameters of each document stay on
// the page and in the command line's report.
void WriteGuidedReport(const CStringArray& astrWritten, const CDiscReport& report, CReportSink& sink);
