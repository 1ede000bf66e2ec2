// The prefix that takes a full Windows path past MAX_PATH.
#include "disc/LongPaths.h"
#include "TestText.h"

#include <gtest/gtest.h>

namespace {

TEST(LongPaths, TableOfFullPaths)
{
    const struct {
        const char16_t* pszPath;
        const char16_t* pszExpected;
    } kCases[] = {
        {u"C:\\Discs\\Manuals", u"\\\\?\\C:\\Discs\\Manuals"},
        {u"E:\\", u"\\\\?\\E:\\"},
        {u"\\\\server\\share\\Manuals", u"\\\\?\\UNC\\server\\share\\Manuals"},
        {u"\\\\server\\share", u"\\\\?\\UNC\\server\\share"},
        {u"\\\\?\\C:\\Discs", u"\\\\?\\C:\\Discs"},
        {u"\\\\?\\UNC\\server\\share", u"\\\\?\\UNC\\server\\share"},
        {u"\\\\.\\E:", u"\\\\.\\E:"},
        {u"\\\\.server\\share", u"\\\\?\\UNC\\.server\\share"},
        // Not full: as GetFullPathNameW left it when it failed.
        {u"E:", u"E:"},
        {u"Manuals", u"Manuals"},
        {u"", u""},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(AddLongPathPrefix(c.pszPath), c.pszExpected) << DescribeText(c.pszPath, StringLength(c.pszPath));
}

}  // namespace
