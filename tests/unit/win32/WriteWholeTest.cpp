// The checker's one write loop on Windows, against writers that take part of
// what they are given, fail, or take nothing, as a pipe or a console may.
#include "win32/WriteWhole.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(WriteWhole, CallsAgainUntilAllIsWrittenOrACallFails)
{
    const std::string kText = "ru;pdf;a.pdf;Data\\b.pdf";
    const struct {
        const char* pszName;
        DWORD nTakenPerCall;  // at most this many units a call; 0: none
        DWORD dwFailOnCall;   // the call that fails with ERROR_NO_DATA, counted from 1; 0: none
        DWORD dwExpected;
        size_t nExpectedWritten;
    } aCases[] = {
        {"all at once", 1000, 0, 0, kText.size()},
        {"a few units a call", 5, 0, 0, kText.size()},
        {"a unit a call", 1, 0, 0, kText.size()},
        {"a call fails after part", 5, 3, ERROR_NO_DATA, 10},
        {"a call takes nothing", 0, 0, ERROR_WRITE_FAULT, 0},
    };
    for (const auto& c : aCases) {
        std::string strWritten;
        DWORD nCalls = 0;
        DWORD dwResult = WriteWhole(kText.data(), kText.size(), [&](const char* p, DWORD nAsked, DWORD& nWritten) {
            if (++nCalls == c.dwFailOnCall) {
                SetLastError(ERROR_NO_DATA);
                return false;
            }
            nWritten = nAsked < c.nTakenPerCall ? nAsked : c.nTakenPerCall;
            strWritten.append(p, nWritten);
            return true;
        });
        EXPECT_EQ(dwResult, c.dwExpected) << c.pszName;
        EXPECT_EQ(strWritten, kText.substr(0, c.nExpectedWritten)) << c.pszName;
    }
}

}  // namespace
