// The checker's output on POSIX systems: UTF-8, whatever the output is.
#include "report/Console.h"

#include "Utf8.h"
#include "WriteWhole.h"

namespace {

// The first failed write to the standard output, as stdio's error indicator.
DWORD g_dwOutputError = 0;

// Returns 0 or the errno of the write that failed.
DWORD WriteUtf8(int fd, const CString& strText)
{
    CArray<char> bytes;
    AppendUtf8(bytes, strText.GetString(), strText.GetLength());
    return WriteWhole(fd, bytes.GetData(), size_t(bytes.GetSize()));
}

}  // namespace

void WriteOutput(const CString& strText)
{
    if (g_dwOutputError == 0)
        g_dwOutputError = WriteUtf8(1, strText);
}

DWORD GetOutputError()
{
    return g_dwOutputError;
}

void WriteErrorOutput(const CString& strText)
{
    WriteUtf8(2, strText);
}
