// The path helpers that ask the system, against the real system: the test
// program's own file and folder.
#include "paths/PathHelpers.h"
#include "TestText.h"

#include <gtest/gtest.h>

namespace {

TEST(PathHelpers, GetModulePathNamesThisProgram)
{
    CString strPath = GetModulePath();
    EXPECT_EQ(GetFileName(strPath), CString(UNIT_TEST_PROGRAM_NAME))
        << DescribeText(strPath.GetString(), strPath.GetLength());
}

TEST(PathHelpers, FileExists)
{
    const CString strDir = GetModuleDir();
    const CString strName(UNIT_TEST_PROGRAM_NAME);
    const struct {
        CString strPath;
        BOOL bExpected;
    } aCases[] = {
        {GetModulePath(), TRUE},
        {strDir, TRUE},
        {strDir + u"\\*.exe", TRUE},
        {strDir + u"\\?" + strName.Mid(1), TRUE},
        {strDir + u"\\no such file.pdf", FALSE},
        {strDir + u"\\no such folder\\" + strName, FALSE},
        {strDir + u"\\*.no-such-extension", FALSE},
        {u"", FALSE},
    };
    for (const auto& c : aCases)
        EXPECT_EQ(FileExists(c.strPath), c.bExpected) << DescribeText(c.strPath.GetString(), c.strPath.GetLength());
}

}  // namespace
