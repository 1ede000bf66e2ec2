// A console write cut into pieces that every Windows takes.
#include "ConsolePieces.h"

#include "Surrogates.h"

DWORD WriteInPieces(const char16_t* pch, int nLength, CPieceWriter& writer)
{
    for (int iFirst = 0; iFirst < nLength;) {
        int nPiece = nLength - iFirst < kConsolePieceLength ? nLength - iFirst : kConsolePieceLength;
        // A high surrogate at the end of a cut piece goes with its partner.
        char16_t chLast = pch[iFirst + nPiece - 1];
        if (iFirst + nPiece < nLength && IsHighSurrogate(chLast))
            --nPiece;
        DWORD dwError = writer.WritePiece(pch + iFirst, nPiece);
        if (dwError != 0)
            return dwError;
        iFirst += nPiece;
    }
    return 0;
}
