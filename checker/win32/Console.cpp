// The checker's output on Windows: UTF-16 to a console, UTF-8 elsewhere.
#include "report/Console.h"

#include "Utf8.h"

#include <windows.h>

namespace {

void WriteTo(DWORD nStdHandle, const CString& strText)
{
    HANDLE hOutput = GetStdHandle(nStdHandle);
    if (hOutput == nullptr || hOutput == INVALID_HANDLE_VALUE)
        return;
    DWORD dwMode;
    if (GetConsoleMode(hOutput, &dwMode)) {
        // The console shows every letter it has a font for, whatever its code page.
        const char16_t* pch = strText.GetString();
        for (DWORD nLeft = DWORD(strText.GetLength()); nLeft > 0;) {
            DWORD nWritten = 0;
            if (!WriteConsoleW(hOutput, pch, nLeft, &nWritten, nullptr) || nWritten == 0)
                return;
            pch += nWritten;
            nLeft -= nWritten;
        }
        return;
    }
    CArray<char> bytes;
    AppendUtf8(bytes, strText.GetString(), strText.GetLength());
    const char* p = bytes.GetData();
    for (size_t nLeft = size_t(bytes.GetSize()); nLeft > 0;) {
        DWORD nWritten = 0;
        if (!WriteFile(hOutput, p, DWORD(nLeft), &nWritten, nullptr) || nWritten == 0)
            return;
        p += nWritten;
        nLeft -= nWritten;
    }
}

}  // namespace

void WriteOutput(const CString& strText)
{
    WriteTo(STD_OUTPUT_HANDLE, strText);
}

void WriteErrorOutput(const CString& strText)
{
    WriteTo(STD_ERROR_HANDLE, strText);
}
