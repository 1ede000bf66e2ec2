// The checker's output on POSIX systems: UTF-8, whatever the output is.
#include "report/Console.h"

#include "Utf8.h"

#include <unistd.h>

namespace {

void WriteUtf8(int fd, const CString& strText)
{
    CArray<char> bytes;
    AppendUtf8(bytes, strText.GetString(), strText.GetLength());
    for (size_t nDone = 0; nDone < size_t(bytes.GetSize());) {
        ssize_t nWritten = write(fd, bytes.GetData() + nDone, size_t(bytes.GetSize()) - nDone);
        if (nWritten <= 0)
            return;
        nDone += size_t(nWritten);
    }
}

}  // namespace

void WriteOutput(const CString& strText)
{
    WriteUtf8(1, strText);
}

void WriteErrorOutput(const CString& strText)
{
    WriteUtf8(2, strText);
}
