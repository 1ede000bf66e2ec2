// The checker's output on Windows: UTF-16 to a console, UTF-8 elsewhere.
#include "report/Console.h"

#include "report/ConsolePieces.h"
#include "Utf8.h"

#include <windows.h>

namespace {

// The first failed write to the standard output, as stdio's error indicator.
DWORD g_dwOutputError = 0;

// Hands the pieces of a text to a console with WriteConsoleW, which shows
// every letter it has a font for, whatever the console's code page.
class CConsoleWriter : public CPieceWriter {
public:
    explicit CConsoleWriter(HANDLE hConsole) : m_hConsole(hConsole) {}

    DWORD WritePiece(const char16_t* pch, int nLength) override
    {
        for (DWORD nLeft = DWORD(nLength); nLeft > 0;) {
            DWORD nWritten = 0;
            if (!WriteConsoleW(m_hConsole, pch, nLeft, &nWritten, nullptr))
                return GetLastError();
            if (nWritten == 0)
                return ERROR_WRITE_FAULT;
            pch += nWritten;
            nLeft -= nWritten;
        }
        return 0;
    }

private:
    HANDLE m_hConsole;
};

// Returns 0 or the system's error code of the write that failed.
DWORD WriteTo(DWORD nStdHandle, const CString& strText)
{
    // Started without this output, the text goes nowhere, as the starter chose.
    HANDLE hOutput = GetStdHandle(nStdHandle);
    if (hOutput == nullptr || hOutput == INVALID_HANDLE_VALUE)
        return 0;
    DWORD dwMode;
    if (GetConsoleMode(hOutput, &dwMode)) {
        CConsoleWriter writer(hOutput);
        return WriteInPieces(strText.GetString(), strText.GetLength(), writer);
    }
    CArray<char> bytes;
    AppendUtf8(bytes, strText.GetString(), strText.GetLength());
    const char* p = bytes.GetData();
    for (size_t nLeft = size_t(bytes.GetSize()); nLeft > 0;) {
        DWORD nWritten = 0;
        if (!WriteFile(hOutput, p, DWORD(nLeft), &nWritten, nullptr))
            return GetLastError();
        if (nWritten == 0)
            return ERROR_WRITE_FAULT;
        p += nWritten;
        nLeft -= nWritten;
    }
    return 0;
}

}  // namespace

void WriteOutput(const CString& strText)
{
    if (g_dwOutputError == 0)
        g_dwOutputError = WriteTo(STD_OUTPUT_HANDLE, strText);
}

DWORD GetOutputError()
{
    return g_dwOutputError;
}

void WriteErrorOutput(const CString& strText)
{
    WriteTo(STD_ERROR_HANDLE, strText);
}
