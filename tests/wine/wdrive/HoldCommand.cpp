// wdrive hold --path <file> --access read|write --share read|none --marker <file>
//
// Holds a file open as another program does (a search indexer or a backup
// program reading it, an editor writing it): CreateFileW with GENERIC_READ
// or GENERIC_WRITE and FILE_SHARE_READ or no sharing. Once the file is open
// it creates the marker file, and it keeps the file open while the marker
// exists, at most ten minutes; deleting the marker ends the hold.
//
// Answer, once the hold ends: {"held_ms"}.
#include "Commands.h"
#include "Handle.h"
#include "Output.h"

namespace {

const DWORD LONGEST_HOLD_MS = 600000;
const DWORD POLL_MS = 20;

int Hold(const COptions& options)
{
    std::wstring strAccess = options.Value(L"--access");
    std::wstring strShare = options.Value(L"--share");
    if (!options.Has(L"--path") || !options.Has(L"--marker") || (strAccess != L"read" && strAccess != L"write") ||
        (strShare != L"read" && strShare != L"none"))
        return WriteFailure(L"hold needs --path, --marker, --access read|write and --share read|none",
                            ERROR_INVALID_PARAMETER);
    CHandle hFile(CreateFileW(options.Value(L"--path").c_str(), strAccess == L"read" ? GENERIC_READ : GENERIC_WRITE,
                              strShare == L"read" ? FILE_SHARE_READ : 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!hFile)
        return WriteFailure(L"CreateFileW", GetLastError());
    std::wstring strMarker = options.Value(L"--marker");
    CHandle hMarker(CreateFileW(strMarker.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!hMarker)
        return WriteFailure(L"CreateFileW (marker)", GetLastError());
    hMarker.Reset();
    DWORD dwStart = GetTickCount();
    while (GetFileAttributesW(strMarker.c_str()) != INVALID_FILE_ATTRIBUTES && GetTickCount() - dwStart < LONGEST_HOLD_MS)
        Sleep(POLL_MS);
    WriteResult(CJsonObject().Add("held_ms", GetTickCount() - dwStart));
    return 0;
}

}  // namespace

const CCommand g_commandHold = {
    L"hold",
    {L"--path", L"--access", L"--share", L"--marker"},
    {},
    Hold,
    "hold --path <file> --access read|write --share read|none --marker <file>",
};
