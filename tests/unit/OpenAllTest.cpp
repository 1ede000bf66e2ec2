// The launcher's loop against a recording start: every file is started by
// itself and in order, and the first non-zero error code is the result.
#include "OpenAll.h"
#include "TestText.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// What the recording start was called with, and the codes it answers with in turn.
std::vector<CString> g_astrStarted;
std::vector<DWORD> g_adwResults;

DWORD RecordStart(const char16_t* pszFile)
{
    DWORD dwResult = g_adwResults.at(g_astrStarted.size());
    g_astrStarted.push_back(pszFile);
    return dwResult;
}

struct OpenAllCase {
    const char* pszName;
    std::vector<const char16_t*> files;
    std::vector<DWORD> results;  // one per file, in order
    DWORD dwExpected;
};

TEST(OpenAll, StartsEachFileAloneAndReturnsTheFirstFailure)
{
    const OpenAllCase aCases[] = {
        {"no files", {}, {}, 0},
        {"one success", {u"a.pdf"}, {0}, 0},
        {"failure then success", {u"missing.pdf", u"b.pdf"}, {2, 0}, 2},
        {"two failures", {u"missing.pdf", u"C:\\no\\such\\dir\\x.pdf"}, {2, 3}, 2},
        {"a failure that reports 0, then one with 5", {u"a.pdf", u"b.pdf"}, {0, 5}, 5},
        {"success, failure, failure", {u"a.pdf", u"b.xyz", u"c.pdf"}, {0, 1155, 2}, 1155},
        {"names with spaces and quotes", {u"My Documents\\a b.pdf", u"\"c\".pdf", u""}, {0, 0, 0}, 0},
    };
    for (const OpenAllCase& c : aCases) {
        g_astrStarted.clear();
        g_adwResults = c.results;
        EXPECT_EQ(OpenAll(c.files.data(), int(c.files.size()), RecordStart), c.dwExpected) << c.pszName;
        std::vector<CString> expected(c.files.begin(), c.files.end());
        EXPECT_EQ(g_astrStarted, expected) << c.pszName;
    }
}

}  // namespace
