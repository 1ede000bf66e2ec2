// The time of the check, as the page's footer gives it.
#include "CheckTime.h"

namespace {

// Eleven digits reach the year 5138: the date keeps four digits for the year.
const int kMaxDigits = 11;

// Writes the number's last nDigits digits at pch.
void PutDigits(char16_t* pch, unsigned n, int nDigits)
{
    for (int i = nDigits - 1; i >= 0; --i, n /= 10)
        pch[i] = char16_t(u'0' + n % 10);
}

}  // namespace

long long GetCheckTime()
{
    CString strEpoch;
    if (!GetEnvironmentText(u"SOURCE_DATE_EPOCH", strEpoch) || strEpoch.IsEmpty() ||
        strEpoch.GetLength() > kMaxDigits)
        return GetSystemSeconds();
    long long nSeconds = 0;
    for (int i = 0; i < strEpoch.GetLength(); ++i) {
        if (strEpoch[i] < u'0' || strEpoch[i] > u'9')
            return GetSystemSeconds();
        nSeconds = nSeconds * 10 + (strEpoch[i] - u'0');
    }
    return nSeconds;
}

CString FormatUtcTime(long long nSeconds)
{
    // A clock set before 1970 shows 1970; unsigned arithmetic keeps the
    // 32-bit program free of the runtime's signed 64-bit division.
    unsigned long long nSince1970 = nSeconds > 0 ? (unsigned long long)nSeconds : 0;
    unsigned nSecondOfDay = unsigned(nSince1970 % 86400);
    // The day's date in the Gregorian calendar, counted in eras of 400 years
    // from 0000-03-01, so that the leap day ends each year.
    unsigned nShifted = unsigned(nSince1970 / 86400) + 719468;
    unsigned nEra = nShifted / 146097;
    unsigned nDayOfEra = nShifted % 146097;
    unsigned nYearOfEra = (nDayOfEra - nDayOfEra / 1460 + nDayOfEra / 36524 - nDayOfEra / 146096) / 365;
    unsigned nDayOfYear = nDayOfEra - (365 * nYearOfEra + nYearOfEra / 4 - nYearOfEra / 100);
    unsigned nMonthFromMarch = (5 * nDayOfYear + 2) / 153;
    unsigned nDay = nDayOfYear - (153 * nMonthFromMarch + 2) / 5 + 1;
    unsigned nMonth = nMonthFromMarch < 10 ? nMonthFromMarch + 3 : nMonthFromMarch - 9;
    unsigned nYear = nYearOfEra + nEra * 400 + (nMonth <= 2);
    char16_t szTime[] = u"0000-00-00 00:00 UTC";
    PutDigits(szTime, nYear, 4);
    PutDigits(szTime + 5, nMonth, 2);
    PutDigits(szTime + 8, nDay, 2);
    PutDigits(szTime + 11, nSecondOfDay / 3600, 2);
    PutDigits(szTime + 14, nSecondOfDay / 60 % 60, 2);
    return CString(szTime);
}
