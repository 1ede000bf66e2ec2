// The path helpers that are pure string operations. Each table lists inputs
// and the exact result; backslashes, slashes and dots are the only characters
// the helpers may look at, so drive letters, dots in folder names and network
// paths appear as ordinary text.
#include "paths/PathHelpers.h"
#include "TestText.h"

#include <gtest/gtest.h>

namespace {

struct PathCase {
    const char16_t* pszPath;
    const char16_t* pszExpected;
};

struct PathAndArgumentCase {
    const char16_t* pszPath;
    const char16_t* pszArgument;
    const char16_t* pszExpected;
};

template <size_t N>
void ExpectEach(CString (*pfnHelper)(CString), const PathCase (&aCases)[N])
{
    for (const PathCase& c : aCases) {
        EXPECT_EQ(pfnHelper(c.pszPath), CString(c.pszExpected))
            << "for " << DescribeText(c.pszPath, StringLength(c.pszPath));
    }
}

template <size_t N>
void ExpectEach(CString (*pfnHelper)(CString, CString), const PathAndArgumentCase (&aCases)[N])
{
    for (const PathAndArgumentCase& c : aCases) {
        EXPECT_EQ(pfnHelper(c.pszPath, c.pszArgument), CString(c.pszExpected))
            << "for " << DescribeText(c.pszPath, StringLength(c.pszPath)) << " and "
            << DescribeText(c.pszArgument, StringLength(c.pszArgument));
    }
}

TEST(PathHelpers, NormalizeSlashes)
{
    const PathCase aCases[] = {
        {u"", u""},
        {u"a/b/c", u"a\\b\\c"},
        {u"//server/share/", u"\\\\server\\share\\"},
        {u"C:\\mixed/dir\\file.txt", u"C:\\mixed\\dir\\file.txt"},
        {u"\u0444\u0430\u0439\u043B/x", u"\u0444\u0430\u0439\u043B\\x"},
    };
    ExpectEach(NormalizeSlashes, aCases);
}

TEST(PathHelpers, AddTrailingBackslash)
{
    const PathCase aCases[] = {
        {u"", u""},
        {u"a", u"a\\"},
        {u"a/", u"a\\"},
        {u"C:", u"C:\\"},
        {u"a\\\\", u"a\\\\"},
        {u"a/b", u"a\\b\\"},
    };
    ExpectEach(AddTrailingBackslash, aCases);
}

TEST(PathHelpers, RemoveTrailingBackslashes)
{
    const PathCase aCases[] = {
        {u"", u""},
        {u"a\\\\\\", u"a"},
        {u"\\", u""},
        {u"C:\\", u"C:"},
        {u"a//", u"a"},
        {u"a/b", u"a\\b"},
        {u"\\\\server\\share", u"\\\\server\\share"},
    };
    ExpectEach(RemoveTrailingBackslashes, aCases);
}

TEST(PathHelpers, GetFileName)
{
    const PathCase aCases[] = {
        {u"C:\\dir\\file.txt", u"file.txt"},
        {u"dir\\sub\\", u"sub"},
        {u"file.txt", u"file.txt"},
        {u"C:\\", u"C:"},
        {u"a/b", u"b"},
        {u"\\", u""},
        {u"", u""},
        {u"a\\b\\\\\\", u"b"},
    };
    ExpectEach(GetFileName, aCases);
}

TEST(PathHelpers, GetDir)
{
    const PathCase aCases[] = {
        {u"C:\\dir\\file.txt", u"C:\\dir"},
        {u"E:\\Pagemere.exe", u"E:"},
        {u"file.txt", u""},
        {u"C:\\", u""},
        {u"dir\\sub\\", u"dir"},
        {u"a\\\\b", u"a"},
        {u"\\file", u""},
        {u"", u""},
        {u"a/b/c", u"a\\b"},
        {u"\\\\server\\share\\file.pdf", u"\\\\server\\share"},
        {u"\\\\server\\share", u"\\\\server"},
        {u"\\\\server", u""},
    };
    ExpectEach(GetDir, aCases);
}

TEST(PathHelpers, ReplaceFileName)
{
    const PathAndArgumentCase aCases[] = {
        {u"C:\\dir\\old.exe", u"new.ini", u"C:\\dir\\new.ini"},
        {u"old.exe", u"new.ini", u"new.ini"},
        {u"C:\\old.exe", u"x", u"C:\\x"},
        {u"C:\\dir\\", u"x", u"C:\\x"},
        {u"a/b/c.exe", u"d/e", u"a\\b\\d/e"},
        {u"", u"x", u"x"},
        {u"C:\\dir\\old.exe", u"", u"C:\\dir\\"},
    };
    ExpectEach(ReplaceFileName, aCases);
}

TEST(PathHelpers, ReplaceExtension)
{
    const PathAndArgumentCase aCases[] = {
        {u"E:\\Menu\\Pagemere.exe", u"ini", u"E:\\Menu\\Pagemere.ini"},
        {u"E:/Menu/Pagemere.exe", u"ini", u"E:\\Menu\\Pagemere.ini"},
        {u"C:\\a.b\\file", u"ini", u"C:\\a.b\\file.ini"},
        {u"archive.tar.gz", u"ini", u"archive.tar.ini"},
        {u".profile", u"ini", u".ini"},
        {u"name.", u"ini", u"name.ini"},
        {u"C:\\dir\\", u"ini", u"C:\\dir.ini"},
        {u"", u"ini", u".ini"},
        {u"C:\\", u"ini", u"C:.ini"},
        {u"x.exe", u"", u"x."},
        {u"E:\\Menu\\Pagemere", u"ini", u"E:\\Menu\\Pagemere.ini"},
        {u"x.exe", u"tar/gz", u"x.tar/gz"},
    };
    ExpectEach(ReplaceExtension, aCases);
}

}  // namespace
