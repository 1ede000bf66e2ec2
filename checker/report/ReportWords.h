#pragma once
#include "DiscReport.h"

// The words that the text report, the page and JSON say of the same fact,
// worded once. Each report adds only its own markup around them.

// The severity's name: "error", "warning", "note". It heads a finding in the
// text report, is JSON's value, and marks, styles and picks the icon of a
// finding's row on the page.
const char16_t* GetSeverityName(Severity severity);
// The same as the page's column shows it: "Error", "Warning", "Note".
const char16_t* GetSeverityWord(Severity severity);

// The findings counted by severity, as every report's summary says them:
// "1 error, 2 warnings and 0 notes". The page passes wrap to put each count
// into its markup.
using CountWrap = CString (*)(Severity severity, INT_PTR nCount, const CString& strCount);
CString DescribeFindingCounts(const CDiscReport& report, CountWrap wrap = nullptr);

// What a disc of the report's medium holds, as "0.2 % of a cd of 737.3 MB
// (737,280,000 bytes)"; for a report with a medium.
CString DescribeFill(const CDiscReport& report);
// Whether the disc, or its image, is larger than the medium holds.
bool IsTooLargeForMedium(const CDiscReport& report);
// What the medium leaves: "736.1 MB (736,101,000 bytes) free", or for a disc
// too large for it "too large by 1.2 MB (1,234,567 bytes)".
CString DescribeRoom(const CDiscReport& report);
// A disc image: its size, the file systems it carries and the tree read, as
// "913.4 kB (913,408 bytes), UDF 1.02 and ISO 9660 with Joliet; read as
// Windows reads it: UDF, which Windows prefers to the others".
CString DescribeImage(const CImageSystems& image);
// The menu's message when it finds no viewer for a document, as the reports
// name it: "the "Cannot find viewer" message".
extern const char16_t kMissingViewerMessage[];
// Said once of the autorun entry, in the disc's part of each report.
extern const char16_t kUsbStickNote[];

// The notes beside the starts of an item: the installer's first step, an
// item opened through its file type's association, and one that ends in the
// menu's message about a missing viewer.
extern const char16_t kInstallerNote[];
extern const char16_t kAssociationNote[];
extern const char16_t kMissingViewerNote[];
