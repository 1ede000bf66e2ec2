#pragma once
#include "CString.h"

// The text of a console write, cut into pieces that every Windows takes.
// Before Windows 8 one WriteConsoleW call goes through a shared buffer of
// 64 KB and fails with ERROR_NOT_ENOUGH_MEMORY beyond it, also when the
// buffer is partly in use; pieces of 8,192 UTF-16 units (16 KB) stay well
// inside it.
const int kConsolePieceLength = 8192;

// Receives the pieces of a text, in order.
class CPieceWriter {
public:
    // Returns 0, or the system's error code when the piece was not written.
    virtual DWORD WritePiece(const char16_t* pch, int nLength) = 0;

protected:
    ~CPieceWriter() {}
};

// Hands the nLength units at pch to the writer in pieces of at most
// kConsolePieceLength units, never splitting a surrogate pair, so that
// each piece is whole text. Stops at the first piece that fails and returns
// its error code; 0 when every piece was written (also for no text).
DWORD WriteInPieces(const char16_t* pch, int nLength, CPieceWriter& writer);
