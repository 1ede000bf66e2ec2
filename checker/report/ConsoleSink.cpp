// The report handed to the standard output in large blocks.
#include "ConsoleSink.h"

#include "Console.h"

namespace {

const int kBlockLength = 32768;

}  // namespace

CConsoleSink::~CConsoleSink()
{
    Flush();
}

void CConsoleSink::Write(const CString& strText)
{
    m_strPending += strText;
    if (m_strPending.GetLength() >= kBlockLength)
        Flush();
}

void CConsoleSink::Flush()
{
    if (!m_strPending.IsEmpty())
        WriteOutput(m_strPending);
    m_strPending.Truncate(0);
}
