// The time of the check on the page: dates of the Gregorian calendar across
// leap days and centuries, and SOURCE_DATE_EPOCH taken only when it holds a
// number of seconds.
#include "report/CheckTime.h"
#include "TestText.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <time.h>

namespace {

struct CUtcTimeCase {
    long long nSeconds;
    const char16_t* pszExpected;
};

TEST(CheckTime, FormatsTheGregorianDateAndTimeInUtc)
{
    const CUtcTimeCase aCases[] = {
        {0, u"1970-01-01 00:00 UTC"},
        // A clock set before 1970 shows 1970.
        {-1, u"1970-01-01 00:00 UTC"},
        {951782400, u"2000-02-29 00:00 UTC"},
        {951868799, u"2000-02-29 23:59 UTC"},
        {1709251199, u"2024-02-29 23:59 UTC"},
        // 2100 is no leap year: February ends on the 28th.
        {4107542340, u"2100-02-28 23:59 UTC"},
        {4107542400, u"2100-03-01 00:00 UTC"},
        {99999999999, u"5138-11-16 09:46 UTC"},
    };
    for (const CUtcTimeCase& test : aCases)
        EXPECT_EQ(FormatUtcTime(test.nSeconds), CString(test.pszExpected)) << test.nSeconds;
}

struct CEpochCase {
    const char* pszEpoch;  // nullptr: not set
    long long nExpected;   // -1: the clock's time
};

TEST(CheckTime, TakesSourceDateEpochOnlyWhenItIsANumber)
{
    const CEpochCase aCases[] = {
        {"1700000000", 1700000000}, {"0", 0}, {nullptr, -1}, {"", -1},
        {"17e8", -1}, {"-5", -1}, {" 1700000000", -1}, {"123456789012", -1},
    };
    for (const CEpochCase& test : aCases) {
        if (test.pszEpoch != nullptr)
            setenv("SOURCE_DATE_EPOCH", test.pszEpoch, 1);
        else
            unsetenv("SOURCE_DATE_EPOCH");
        long long nBefore = (long long)time(nullptr);
        long long nTime = GetCheckTime();
        if (test.nExpected >= 0) {
            EXPECT_EQ(nTime, test.nExpected) << (test.pszEpoch != nullptr ? test.pszEpoch : "(not set)");
        } else {
            EXPECT_GE(nTime, nBefore) << (test.pszEpoch != nullptr ? test.pszEpoch : "(not set)");
            EXPECT_LE(nTime, (long long)time(nullptr));
        }
    }
    unsetenv("SOURCE_DATE_EPOCH");
}

}  // namespace
