#include "TextFormat.h"

CString FormatNumber(long long nValue)
{
    char16_t sz[24];
    int i = 23;
    sz[i] = 0;
    unsigned long long nMagnitude = nValue < 0 ? 0 - (unsigned long long)nValue : (unsigned long long)nValue;
    do {
        sz[--i] = char16_t(u'0' + nMagnitude % 10);
        nMagnitude /= 10;
    } while (nMagnitude != 0);
    if (nValue < 0)
        sz[--i] = u'-';
    return CString(sz + i);
}

CString QuoteVisibly(const CString& strText)
{
    return u"\"" + ShowVisibly(strText) + u"\"";
}

namespace {

bool IsShownEscaped(char16_t ch)
{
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
