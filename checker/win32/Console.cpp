// The checker's output on Windows: UTF-16 to a console, UTF-8 elsewhere.
#include "report/Console.h"

#include "guide/GuidePlatform.h"
#include "report/ConsolePieces.h"
#include "report/WrapLines.h"
#include "Utf8.h"
#include "WriteWhole.h"

#include <windows.h>

namespace {

// The first failed write to the standard output, as stdio's error indicator.
DWORD g_dwOutputError = 0;

// Whether the lines written to a console are broken to its width
// (WrapConsoleOutput), and the column where the last write left the cursor.
bool g_bWrap = false;
int g_nColumn = 0;

// The text as a console of that handle shows it whole: its lines broken at
// blanks one short of the screen buffer's width, since a line that fills
// the width moves the cursor to the next line by itself and its line end
// would then leave an empty line. A console whose width cannot be told
// gets the text as it is.
CString WrapForConsole(HANDLE hConsole, const CString& strText)
{
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (!GetConsoleScreenBufferInfo(hConsole, &info) || info.dwSize.X < 2)
        return strText;
    return WrapLines(strText, info.dwSize.X - 1, g_nColumn);
}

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
        // The error output shares the guided run's console, and its column.
        if (g_bWrap) {
            CString strWrapped = WrapForConsole(hOutput, strText);
            return WriteInPieces(strWrapped.GetString(), strWrapped.GetLength(), writer);
        }
        return WriteInPieces(strText.GetString(), strText.GetLength(), writer);
    }
    CArray<char> bytes;
    AppendUtf8(bytes, strText.GetString(), strText.GetLength());
    return WriteFileWhole(hOutput, bytes.GetData(), size_t(bytes.GetSize()));
}

}  // namespace

void WrapConsoleOutput()
{
    g_bWrap = true;
}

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
