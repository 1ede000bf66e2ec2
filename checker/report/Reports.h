#pragma once
#include "DiscReport.h"

// The report of a check, as text for a reader, as one JSON document for
// scripts and as one HTML page for those who approve the disc. Each is
// handed to the sink in pieces, and the sink decides what it holds: the
// console's (ConsoleSink) passes them on in blocks, so that a report of a
// million entries reaches the console without being held whole; a file's
// (Utf8Sink) holds the whole report, which is written in one piece.

// Receives the report in pieces.
class CReportSink {
public:
    virtual void Write(const CString& strText) = 0;

protected:
    ~CReportSink() {}
};

// strDisc is the disc folder as the user named it.
void WriteTextReport(const CString& strDisc, const CDiscReport& report, CReportSink& sink);
void WriteJsonReport(const CString& strDisc, const CDiscReport& report, CReportSink& sink);
// A page that holds all it shows (its style, its icons as SVG) and runs
// nothing; every text from the disc escaped. The same report gives the same
// page on every system.
void WriteHtmlReport(const CString& strDisc, const CDiscReport& report, CReportSink& sink);

// The head of a finding in the text report and fix's lines: "warning
// forward-slash, entry 5 "G/b.pdf"", or for one that stands for several
// entries "error document-missing, entries 2 and 4".
CString NameFinding(const CFinding& finding);
