#pragma once
#include "CString.h"

#include <stddef.h>
#include <stdint.h>

// What the checker asks of the file system of the machine it runs on. The
// Windows side is win32/DiscAccess.cpp, the POSIX side native/DiscAccess.cpp.
// Paths are those of this machine: the disc folder as GetAccessPath makes
// it of what the user gave, extended by JoinPath. A file operation that can
// fail returns 0 or the system's error code (GetLastError on Windows, errno
// natively), which DescribeSystemError puts into words.

enum PathKind { kPathMissing, kPathFile, kPathFolder };

// The path as the functions below take it at any length: on Windows made
// absolute and given the "\\?\" prefix ("\\?\UNC\" for a share); natively
// as it is.
CString GetAccessPath(const CString& strPath);

// What the path names; kPathMissing also when it cannot be asked.
PathKind GetPathKind(const CString& strPath);

// The path of a name inside a folder.
CString JoinPath(const CString& strFolder, const CString& strName);

// Receives the entries of a folder, one call each, with a file's size in
// bytes (0 for a folder, or when it cannot be asked) and whether it is
// hidden or a system file (Windows only: POSIX has no such attributes).
class CFolderVisitor {
public:
    virtual void OnEntry(const CString& strName, bool bFolder, uint64_t nSize, bool bHidden) = 0;

protected:
    ~CFolderVisitor() {}
};

// Hands every entry of the folder but "." and ".." to the visitor, in no
// particular order. Links to folders are reported as files, so that a loop
// of links cannot make a scan endless. Returns 0, or the system's error code
// when the folder cannot be listed or its listing broke off (some entries
// may have been handed over by then).
DWORD ListFolder(const CString& strPath, CFolderVisitor& visitor);

// Copies up to nBytes of the file at strPath from byte nOffset on into
// pBuffer: nRead gets how many were copied (fewer at the file's end, 0 past
// it) and nFileSize the file's size. Returns 0, or the system's error code
// when the file cannot be opened or read. Nothing but the asked part is read.
DWORD ReadFilePart(const CString& strPath, uint64_t nOffset, BYTE* pBuffer, size_t nBytes, size_t& nRead,
                   uint64_t& nFileSize);

// Writes the bytes as the file at strPath: first into a temporary file
// beside it, then renamed over it, so that the file is either written whole
// or left as it was. Returns 0 or the system's error code.
DWORD WriteFileAtomically(const CString& strPath, const char* pBytes, size_t nBytes);

// Removes the file at strPath. A read-only file is left as it is, as
// Windows leaves it. Returns 0 or the system's error code.
DWORD RemoveFile(const CString& strPath);

// An error code that these functions returned, as every message shows it
// between parentheses: the system's own words in one line, without a
// closing full stop, and the number ("Access is denied, error 5"); the
// number alone where the system has no words for it.
CString DescribeSystemError(DWORD dwError);
