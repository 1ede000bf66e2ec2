// The report collected as UTF-8 bytes, for a file.
#include "Utf8Sink.h"

#include "Utf8.h"

void CUtf8Sink::Write(const CString& strText)
{
    AppendUtf8(m_bytes, strText.GetString(), strText.GetLength());
}
