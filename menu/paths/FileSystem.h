#pragma once
#include "CString.h"

// The two path helpers that ask the system. On Windows they are
// paths/win32/FileSystem.cpp. The checker answers them from the disc it
// holds in memory (checker/menuhost/FileSystem.cpp). The native tests link stand-ins
// instead: tests/unit/fakes/FakeFileSystem.cpp (answers that a test sets),
// tests/unit/viewers/RecordingSystem.cpp (answers set and questions recorded)
// and tests/unit/ui/NoModulePath.cpp (fails a test that asks at all).

// The full path of the running program file, however long it is; empty when
// the system cannot give it.
CString GetModulePath();
// TRUE when a file-system search for the path finds a file or a folder
// (wildcards match as in any search); FALSE for every failure.
BOOL FileExists(CString strPath);
