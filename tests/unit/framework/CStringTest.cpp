// The framework's string: growth, operations whose argument is the string's
// own text, index bounds, and running out of memory.
#include "TestText.h"
#include "native/AddressSpace.h"

#include <gtest/gtest.h>

#include <functional>
#include <signal.h>
#include <string>
#include <utility>

namespace {

// A text of nLength units cycling through a to z.
std::u16string MakeText(int nLength)
{
    std::u16string s;
    for (int i = 0; i < nLength; ++i)
        s += char16_t(u'a' + i % 26);
    return s;
}

CString ToCString(const std::u16string& s)
{
    return CString(s.data(), int(s.size()));
}

TEST(CString, GrowsByPiecesOfEveryLength)
{
    CString str;
    std::u16string expected;
    for (int nPiece = 0; nPiece <= 40; ++nPiece) {
        str += ToCString(MakeText(nPiece));
        expected += MakeText(nPiece);
        ASSERT_EQ(str, ToCString(expected)) << "after the piece of " << nPiece;
        ASSERT_EQ(str.GetString()[str.GetLength()], 0) << "after the piece of " << nPiece;
    }
}

TEST(CString, TakesItsOwnTextAsArgument)
{
    using Apply = std::function<void(CString&)>;
    using Expect = std::function<std::u16string(const std::u16string&)>;
    const struct {
        const char* pszName;
        Apply fnApply;
        Expect fnExpected;
    } aCases[] = {
        {"s += s", [](CString& s) { s += s; }, [](const std::u16string& t) { return t + t; }},
        {"s += s.GetString()", [](CString& s) { s += s.GetString(); }, [](const std::u16string& t) { return t + t; }},
        {"s += its second half", [](CString& s) { s += s.GetString() + s.GetLength() / 2; },
         [](const std::u16string& t) { return t + t.substr(t.size() / 2); }},
        {"s = s + s", [](CString& s) { s = s + s; }, [](const std::u16string& t) { return t + t; }},
        {"s = s.GetString() + s", [](CString& s) { s = s.GetString() + s; },
         [](const std::u16string& t) { return t + t; }},
        {"s = s + s + s.GetString() + s", [](CString& s) { s = s + s + s.GetString() + s; },
         [](const std::u16string& t) { return t + t + t + t; }},
        {"Truncate to half, then += s", [](CString& s) { s.Truncate(s.GetLength() / 2); s += s; },
         [](const std::u16string& t) { return t.substr(0, t.size() / 2) + t.substr(0, t.size() / 2); }},
        {"Truncate beyond the end", [](CString& s) { s.Truncate(s.GetLength() + 1); },
         [](const std::u16string& t) { return t; }},
        {"s = s", [](CString& s) { const CString& r = s; s = r; }, [](const std::u16string& t) { return t; }},
        {"s = its second half", [](CString& s) { s = s.GetString() + s.GetLength() / 2; },
         [](const std::u16string& t) { return t.substr(t.size() / 2); }},
        {"SetString of its middle half",
         [](CString& s) { ASSERT_TRUE(s.SetString(s.GetString() + s.GetLength() / 4, s.GetLength() / 2)); },
         [](const std::u16string& t) { return t.substr(t.size() / 4, t.size() / 2); }},
        {"s moved onto itself", [](CString& s) { CString& r = s; s = std::move(r); },
         [](const std::u16string& t) { return t; }},
        {"s swapped with itself", [](CString& s) { s.Swap(s); }, [](const std::u16string& t) { return t; }},
    };
    // The lengths pass several growth steps, so the text moves in some cases.
    for (int nLength = 0; nLength <= 40; ++nLength) {
        for (const auto& c : aCases) {
            CString str = ToCString(MakeText(nLength));
            c.fnApply(str);
            EXPECT_EQ(str, ToCString(c.fnExpected(MakeText(nLength)))) << c.pszName << " at length " << nLength;
            EXPECT_EQ(str.GetString()[str.GetLength()], 0) << c.pszName << " at length " << nLength;
        }
    }
}

TEST(CString, PartsAndSearchesKeepToTheText)
{
    const CString str(u"abcab");
    const struct {
        const char* pszName;
        CString strPart;
        const char16_t* pszExpected;
    } aParts[] = {
        {"Left(-1)", str.Left(-1), u""},     {"Left(2)", str.Left(2), u"ab"},
        {"Left(99)", str.Left(99), u"abcab"}, {"Mid(-1)", str.Mid(-1), u"abcab"},
        {"Mid(3)", str.Mid(3), u"ab"},       {"Mid(5)", str.Mid(5), u""},
        {"Mid(99)", str.Mid(99), u""},       {"Right(-1)", str.Right(-1), u""},
        {"Right(2)", str.Right(2), u"ab"},   {"Right(99)", str.Right(99), u"abcab"},
    };
    for (const auto& c : aParts)
        EXPECT_EQ(c.strPart, CString(c.pszExpected)) << c.pszName;

    const struct {
        const char* pszName;
        int iFound;
        int iExpected;
    } aSearches[] = {
        {"Find(b, -5)", str.Find(u'b', -5), 1},    {"Find(b, 2)", str.Find(u'b', 2), 4},
        {"Find(b, 5)", str.Find(u'b', 5), -1},     {"Find(b, 99)", str.Find(u'b', 99), -1},
        {"Find(z)", str.Find(u'z'), -1},           {"ReverseFind(a)", str.ReverseFind(u'a'), 3},
        {"ReverseFind(z)", str.ReverseFind(u'z'), -1}, {"empty ReverseFind(a)", CString().ReverseFind(u'a'), -1},
    };
    for (const auto& c : aSearches)
        EXPECT_EQ(c.iFound, c.iExpected) << c.pszName;
}

TEST(CStringDeathTest, RunningOutOfMemory)
{
    // 32 MiB of text, made before the limit, against 16 MiB of headroom.
    const size_t kHeadroom = 16 * 1024 * 1024;
    const std::u16string strLarge(16 * 1024 * 1024, u'a');
    const int nLarge = int(strLarge.size());
    const auto Reported = testing::ExitedWithCode(0);
    const auto Ended = testing::KilledBySignal(SIGABRT);
    const struct {
        const char* pszName;
        std::function<bool()> fnCheck;  // true when the string is as it was
        std::function<bool(int)> exit;
    } aCases[] = {
        {"SetString fails and keeps the text",
         [&] {
             CString str(u"old");
             return !str.SetString(strLarge.data(), nLarge) && str == u"old";
         },
         Reported},
        {"GetBuffer fails and keeps the text",
         [&] {
             CString str(u"old");
             return str.GetBuffer(nLarge) == nullptr && str == u"old";
         },
         Reported},
        {"+= ends the process",
         [&] {
             CString str(u"old");
             str += strLarge.c_str();
             return false;
         },
         Ended},
        {"a copy ends the process",
         [&] {
             CString str(strLarge.c_str());
             return false;
         },
         Ended},
    };
    for (const auto& c : aCases)
        EXPECT_EXIT(RunWithHeadroom(kHeadroom, c.fnCheck), c.exit, "") << c.pszName;
}

}  // namespace
