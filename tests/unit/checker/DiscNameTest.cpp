// The disc's name, which the page's title, init's label and the master
// tool's label (through the JSON report) all take: the paths a publisher
// types or a folder picker gives, and the label that comes first.
#include "disc/DiscName.h"
#include "TestText.h"

#include <gtest/gtest.h>

namespace {

TEST(DiscName, FolderNameAsThePathTellsIt)
{
    const struct {
        const char16_t* pszDisc;
        const char16_t* pszExpected;
    } kCases[] = {
        {u"C:\\Discs\\Spring catalogue", u"Spring catalogue"},
        {u"C:\\Discs\\Spring catalogue\\", u"Spring catalogue"},
        {u"discs/Spring catalogue/", u"Spring catalogue"},
        {u"Spring catalogue\\\\/", u"Spring catalogue"},
        {u"Каталог", u"Каталог"},
        {u"\\\\server\\Discs", u"Discs"},
        // Blanks at the ends are not part of a label that Windows shows.
        {u"C:\\Discs\\  Spring catalogue ", u"Spring catalogue"},
        {u"C:\\Discs\\   \\", u""},
        // Paths that tell no name: the current folder, its parent, a
        // drive, the root.
        {u".", u""},
        {u".\\", u""},
        {u"C:\\Discs\\.", u""},
        {u"..", u""},
        {u"../", u""},
        {u"E:\\", u""},
        {u"E:", u""},
        {u"E:/", u""},
        {u"\\\\?\\E:\\", u""},
        {u"\\", u""},
        {u"/", u""},
        {u"", u""},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(GetDiscFolderName(c.pszDisc), c.pszExpected) << DescribeText(c.pszDisc, StringLength(c.pszDisc));
}

TEST(DiscName, AutorunLabelBeforeTheFolderName)
{
    const struct {
        const char16_t* pszDisc;
        const char16_t* pszLabel;
        const char16_t* pszExpected;
    } kCases[] = {
        {u"C:\\Discs\\Spring", u"Spring catalogue", u"Spring catalogue"},
        {u"E:\\", u"Spring catalogue", u"Spring catalogue"},
        {u"C:\\Discs\\Spring\\", u"", u"Spring"},
        {u"E:\\", u"", u""},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(GetDiscName(c.pszDisc, c.pszLabel), c.pszExpected)
            << DescribeText(c.pszDisc, StringLength(c.pszDisc)) << " labelled "
            << DescribeText(c.pszLabel, StringLength(c.pszLabel));
    }
}

}  // namespace
