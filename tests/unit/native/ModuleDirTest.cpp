// The program's folder, from the program file's path that the system gives.
#include "FakeFileSystem.h"
#include "paths/PathHelpers.h"
#include "TestText.h"

#include <gtest/gtest.h>

namespace {

TEST(PathHelpers, GetModuleDir)
{
    const struct {
        const char16_t* pszModulePath;
        const char16_t* pszExpected;
    } aCases[] = {
        {u"E:\\Menu\\Pagemere.exe", u"E:\\Menu"},
        {u"E:\\Pagemere.exe", u"E:"},
        {u"\\\\server\\share\\Menu\\Pagemere.exe", u"\\\\server\\share\\Menu"},
        {u"C:\\Program Files\\A.B\\Pagemere", u"C:\\Program Files\\A.B"},
    };
    for (const auto& c : aCases) {
        SetFakeModulePath(c.pszModulePath);
        EXPECT_EQ(GetModuleDir(), CString(c.pszExpected))
            << "for " << DescribeText(c.pszModulePath, StringLength(c.pszModulePath));
    }
}

}  // namespace
