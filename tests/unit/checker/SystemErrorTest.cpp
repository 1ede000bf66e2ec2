// The words of the native checker's error codes: errno values alike, those
// the POSIX calls give and the Win32 names that the portable code returns
// (WinTypes.h), each told with the words of what it means.
#include "disc/DiscAccess.h"
#include "TestText.h"

#include <gtest/gtest.h>

namespace {

TEST(SystemError, TellsWhatTheCodeMeans)
{
    const struct {
        const char* pszName;
        DWORD dwError;
        const char16_t* pszWords;
    } aCases[] = {
        {"a missing file", ERROR_FILE_NOT_FOUND, u"No such file or directory, error 2"},
        {"a file on the way to a name", ERROR_PATH_NOT_FOUND, u"Not a directory, error 20"},
        {"a folder read as a file", ERROR_ACCESS_DENIED, u"Permission denied, error 13"},
        {"no memory", ERROR_NOT_ENOUGH_MEMORY, u"Cannot allocate memory, error 12"},
        {"a damaged disc image", ERROR_READ_FAULT, u"Input/output error, error 5"},
        {"a settings file of 2 GB", ERROR_FILE_TOO_LARGE, u"File too large, error 27"},
        {"a full disc, as the system gives it", ENOSPC, u"No space left on device, error 28"},
    };
    for (const auto& c : aCases)
        EXPECT_EQ(DescribeSystemError(c.dwError), CString(c.pszWords)) << c.pszName;
}

}  // namespace
