#pragma once
#include "CArray.h"
#include "Reports.h"

// A report sink that collects the pieces as UTF-8 bytes, for a file.
class CUtf8Sink : public CReportSink {
public:
    void Write(const CString& strText) override;
    const CArray<char>& GetBytes() const { return m_bytes; }
    // Swaps the bytes collected with those of the list: the caller takes
    // them without a copy.
    void TakeBytes(CArray<char>& bytes) { m_bytes.Swap(bytes); }

private:
    CArray<char> m_bytes;
};
