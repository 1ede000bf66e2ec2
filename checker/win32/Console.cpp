// The checker's output on Windows: UTF-16 to a console, UTF-8 elsewhere.
#include "report/Console.h"

#include "report/ConsolePieces.h"
#include "Utf8.h"
#include "WriteWhole.h"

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
        return WriteWhole(pch, size_t(nLength), [this](const char16_t* p, DWORD nAsked, DWORD& nWritten) {
            return WriteConsoleW(m_hConsole, p, nAsked, &nWritten, nullptr) != 0;
        });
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
    return WriteFileWhole(hOutput, bytes.GetData(), size_t(bytes.GetSize()));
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
