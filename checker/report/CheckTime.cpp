#include "CheckTime.h"

#include "TextFormat.h"

namespace {

// Twelve digits reach past the year 30000; more are no time of a check.
const int kMaxDigits = 12;

CString FormatTwoDigits(long long n)
{
    return (n < 10 ? u"0" : u"") + FormatNumber(n);
}

long long DivideDown(long long n, long long nDivisor)
{
    return n / nDivisor - (n % nDivisor < 0);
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
    // The day's date in the Gregorian calendar, counted in eras of 400
    // years from 0000-03-01, so that the leap day ends each year.
    long long nDays = DivideDown(nSeconds, 86400);
    long long nSecondOfDay = nSeconds - nDays * 86400;
    long long nShifted = nDays + 719468;
    long long nEra = DivideDown(nShifted, 146097);
    long long nDayOfEra = nShifted - nEra * 146097;
    long long nYearOfEra = (nDayOfEra - nDayOfEra / 1460 + nDayOfEra / 36524 - nDayOfEra / 146096) / 365;
    long long nDayOfYear = nDayOfEra - (365 * nYearOfEra + nYearOfEra / 4 - nYearOfEra / 100);
    long long nMonthFromMarch = (5 * nDayOfYear + 2) / 153;
    long long nDay = nDayOfYear - (153 * nMonthFromMarch + 2) / 5 + 1;
    long long nMonth = nMonthFromMarch < 10 ? nMonthFromMarch + 3 : nMonthFromMarch - 9;
    long long nYear = nYearOfEra + nEra * 400 + (nMonth <= 2);
    return FormatNumber(nYear) + u"-" + FormatTwoDigits(nMonth) + u"-" + FormatTwoDigits(nDay) + u" " +
           FormatTwoDigits(nSecondOfDay / 3600) + u":" + FormatTwoDigits(nSecondOfDay / 60 % 60) + u" UTC";
}
