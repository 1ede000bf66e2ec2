// Sizes, shares, counts and quoted texts as the reports write them.
#include "TextFormat.h"

#include "CStringArray.h"
#include "Utf8.h"

namespace {

// The number with a comma between each group of three digits.
CString GroupDigits(uint64_t nValue)
{
    char16_t sz[32];  // 20 digits and 6 commas at most
    // The digits come out lowest first, so the buffer is filled from its end and the text starts
    // wherever i stops.
    int i = 31;
    sz[i] = 0;
    // The test on nDigits lets the loop run once for zero, which gives "0" and not an empty text.
    for (int nDigits = 0; nDigits == 0 || nValue != 0; ++nDigits) {
        // The comma is written only when another digit follows to its left: 999 gets none, 1000
        // becomes "1,000".
        if (nDigits > 0 && nDigits % 3 == 0)
            sz[--i] = u',';
        sz[--i] = char16_t(u'0' + nValue % 10);
        nValue /= 10;
    }
    return CString(sz + i);
}

}  // namespace

CString FormatSize(uint64_t nBytes)
{
    static const char16_t* const kUnits[] = {u"kB", u"MB", u"GB", u"TB", u"PB", u"EB"};
    if (nBytes < 1000)
        return FormatNumber((long long)nBytes) + (nBytes == 1 ? u" byte" : u" bytes");
    // The tenths of the unit, rounded; a size that rounds to 1000 of a unit
    // is shown in the next one.
    uint64_t nUnit = 1000;
    int iUnit = 0;
    // Whole units and remainder are scaled apart, so that the multiplication by 10 cannot overflow
    // even for the largest sizes. For 1,384,305 bytes the first pass gives 13843 tenths of a kB,
    // which is too many; the next gives 10 + 4 = 14 tenths of a MB, shown as "1.4 MB".
    uint64_t nTenths = nBytes / nUnit * 10 + (nBytes % nUnit * 10 + nUnit / 2) / nUnit;
    while (nTenths >= 10000 && iUnit + 1 < int(sizeof kUnits / sizeof kUnits[0])) {
        nUnit *= 1000;
        ++iUnit;
        // Worked out again from the bytes, not from the rounded tenths, so that the size is
        // rounded only once. 999,950 bytes round to 10000 tenths of a kB and so become "1.0 MB".
        nTenths = nBytes / nUnit * 10 + (nBytes % nUnit * 10 + nUnit / 2) / nUnit;
    }
    return FormatNumber((long long)(nTenths / 10)) + u"." + FormatNumber((long long)(nTenths % 10)) + u" " +
           kUnits[iUnit] + u" (" + GroupDigits(nBytes) + u" bytes)";
}

CString FormatShare(uint64_t nBytes, uint64_t nCapacity)
{
    // Rounded down, unlike FormatSize: 1,384,305 of 737,280,000 bytes is 1.87 thousandths and
    // shows as "0.1 %". A disc just over its capacity can therefore read "100.0 %". The capacity
    // must not be zero.
    uint64_t nPermille = nBytes / nCapacity * 1000 + nBytes % nCapacity * 1000 / nCapacity;
    return FormatNumber((long long)(nPermille / 10)) + u"." + FormatNumber((long long)(nPermille % 10)) + u" %";
}

CString CountThings(INT_PTR nCount, const char16_t* pszOne, const char16_t* pszMany)
{
    return FormatNumber(nCount) + u" " + (nCount == 1 ? pszOne : pszMany);
}

CString QuoteVisibly(const CString& strText)
{
    return u"\"" + ShowVisibly(strText) + u"\"";
}

namespace {

bool IsShownEscaped(char16_t ch)
{
    // U+007F and U+FEFF leave no visible mark either, like the control characters below U+0020.
    // Backslashes and quotes are not in the set, so paths keep their single backslashes.
    return ch < 0x20 || ch == 0x7F || ch == 0xFEFF;
}

}  // namespace

CString ShowVisibly(const CString& strText)
{
    static const char16_t kHex[] = u"0123456789ABCDEF";
    // Most texts have nothing to escape: they are shown as they are.
    int iFirst = 0;
    while (iFirst < strText.GetLength() && !IsShownEscaped(strText[iFirst]))
        ++iFirst;
    if (iFirst == strText.GetLength())
        return strText;
    CString strQuoted(strText.GetString(), iFirst);
    for (int i = iFirst; i < strText.GetLength(); ++i) {
        char16_t ch = strText[i];
        if (ch == u'\r') {
            strQuoted += u"\\r";
        } else if (ch == u'\n') {
            strQuoted += u"\\n";
        } else if (ch == u'\t') {
            strQuoted += u"\\t";
        } else if (IsShownEscaped(ch)) {
            strQuoted += u"\\u";
            for (int nShift = 12; nShift >= 0; nShift -= 4)
                strQuoted += kHex[(ch >> nShift) & 0xF];
        } else {
            strQuoted += ch;
        }
    }
    return strQuoted;
}

CString DescribeEntries(const CArray<INT_PTR>& aEntries)
{
    CStringArray astrParts;
    for (INT_PTR i = 0; i < aEntries.GetSize();) {
        INT_PTR iEnd = i + 1;
        // A run goes on only while each number is one more than the last, so a repeated or smaller
        // number starts a new part. 1, 2, 3, 5, 7 gives the parts "1-3", "5" and "7".
        while (iEnd < aEntries.GetSize() && aEntries[iEnd] == aEntries[iEnd - 1] + 1)
            ++iEnd;
        astrParts.Add(iEnd - i > 1 ? FormatNumber(aEntries[i]) + u"-" + FormatNumber(aEntries[iEnd - 1])
                                   : FormatNumber(aEntries[i]));
        i = iEnd;
    }
    // The noun follows the number of entries, not of parts: "1-3" is one part but still takes
    // "entries".
    CString strText = aEntries.GetSize() == 1 ? u"entry " : u"entries ";
    for (INT_PTR i = 0; i < astrParts.GetSize(); ++i) {
        if (i > 0)
            strText += i + 1 == astrParts.GetSize() ? u" and " : u", ";
        strText += astrParts[i];
    }
    return strText;
}
