#include "CommandLine.h"

CString QuoteArgument(CString strArgument)
{
    int nLength = strArgument.GetLength();
    if (strArgument.Find(u'"') < 0 && (nLength == 0 || strArgument[nLength - 1] != u'\\'))
        return u"\"" + strArgument + u'"';
    CString strQuoted(u"\"");
    int nBackslashes = 0;
    for (int i = 0; i < strArgument.GetLength(); ++i) {
        char16_t ch = strArgument[i];
        if (ch == u'\\') {
            ++nBackslashes;
            continue;
        }
        // Backslashes count double only in front of a quote.
        for (int n = ch == u'"' ? 2 * nBackslashes + 1 : nBackslashes; n > 0; --n)
            strQuoted += u'\\';
        nBackslashes = 0;
        strQuoted += ch;
    }
    // The closing quote follows: trailing backslashes must not escape it.
    for (int n = 2 * nBackslashes; n > 0; --n)
        strQuoted += u'\\';
    strQuoted += u'"';
    return strQuoted;
}

CString QuoteArgumentIfNeeded(CString strArgument)
{
    if (strArgument.Find(u' ') < 0 && strArgument.Find(u'\t') < 0 && strArgument.Find(u'"') < 0)
        return strArgument;
    return QuoteArgument(strArgument);
}
