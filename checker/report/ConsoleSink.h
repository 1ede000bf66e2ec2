#pragma once
#include "Reports.h"

// A report sink that collects pieces and hands them to the standard output
// in large blocks (WriteOutput).
class CConsoleSink : public CReportSink {
public:
    ~CConsoleSink();
    void Write(const CString& strText) override;
    void Flush();

private:
    CString m_strPending;
};
