#pragma once
#include "DiscReport.h"

// What "Pagecheck fix" does to clear the finding, in every report and in
// fix's own lines: its edits as 'entry 3 becomes "G\b.pdf"; the byte-order
// mark is removed'; empty for a finding without edits.
CString DescribeFix(const CFinding& finding, const CDiscReport& report);
// The same as the text report and the page end a finding with it:
// 'Pagecheck fix: entry 3 becomes "G\b.pdf".'; empty without edits.
CString DescribeFixLine(const CFinding& finding, const CDiscReport& report);
