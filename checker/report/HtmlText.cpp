// Text and paths written into HTML: markup and control characters escaped, paths broken and encoded for
// links.
#include "HtmlText.h"

#include "Memory.h"
#include "Utf8.h"

#include <limits.h>

const char kContentSecurityPolicy[] =
    "default-src 'none'; style-src 'unsafe-inline'; base-uri 'none'; form-action 'none'";

namespace {

const char16_t kHexDigits[] = u"0123456789ABCDEF";

// Writes the form the unit takes on the page into pchForm (room for 6
// units) and returns its length.
int FormatHtmlUnit(char16_t ch, char16_t* pchForm)
{
    const char16_t* pszReference = ch == u'&' ? u"&amp;" : ch == u'<' ? u"&lt;" : ch == u'>' ? u"&gt;"
                                   : ch == u'\r'                      ? u"\\r"
                                   : ch == u'\n'                      ? u"\\n"
                                   : ch == u'\t'                      ? u"\\t"
                                                                      : nullptr;
    if (pszReference != nullptr) {
        int n = 0;
        for (; pszReference[n] != 0; ++n)
            pchForm[n] = pszReference[n];
        return n;
    }
    if (ch < 0x20 || ch == 0x7F || ch == 0xFEFF) {
        pchForm[0] = u'\\';
        pchForm[1] = u'u';
        for (int i = 0; i < 4; ++i)
            pchForm[2 + i] = kHexDigits[(ch >> (12 - 4 * i)) & 0xF];
        return 6;
    }
    pchForm[0] = ch;
    return 1;
}

bool IsPlainInHtml(char16_t ch)
{
    return ch >= 0x20 && ch != u'&' && ch != u'<' && ch != u'>' && ch != 0x7F && ch != 0xFEFF;
}

}  // namespace

void AppendHtmlText(CString& strHtml, const CString& strText)
{
    // Most texts have nothing to escape: they are appended as they are.
    int iFirst = 0;
    while (iFirst < strText.GetLength() && IsPlainInHtml(strText[iFirst]))
        ++iFirst;
    if (iFirst == strText.GetLength()) {
        strHtml += strText;
        return;
    }
    // The length first, then the units written in place: a page of a
    // hundred thousand paths costs no piece by piece growth.
    char16_t achForm[6];
    long long nLength = strHtml.GetLength() + (long long)iFirst;
    for (int i = iFirst; i < strText.GetLength(); ++i)
        nLength += IsPlainInHtml(strText[i]) ? 1 : FormatHtmlUnit(strText[i], achForm);
    char16_t* pch = nLength < INT_MAX ? strHtml.GetBuffer(int(nLength)) : nullptr;
    if (pch == nullptr)
        AfxFailOutOfMemory();
    int iOut = strHtml.GetLength();
    for (int i = 0; i < strText.GetLength(); ++i) {
        char16_t ch = strText[i];
        if (IsPlainInHtml(ch))
            pch[iOut++] = ch;
        else
            iOut += FormatHtmlUnit(ch, pch + iOut);
    }
    strHtml.ReleaseBuffer(iOut);
}

void AppendHtmlPath(CString& strHtml, const CString& strPath)
{
    int iStart = 0;
    for (int i = 0; i < strPath.GetLength(); ++i) {
        if (strPath[i] == u'\\') {
            AppendHtmlText(strHtml, CString(strPath.GetString() + iStart, i + 1 - iStart));
            strHtml += u"<wbr>";
            iStart = i + 1;
        }
    }
    AppendHtmlText(strHtml, CString(strPath.GetString() + iStart, strPath.GetLength() - iStart));
}

void AppendHtmlHref(CString& strHtml, const CString& strPath)
{
    CArray<char> utf8;
    AppendUtf8(utf8, strPath.GetString(), strPath.GetLength());
    for (INT_PTR i = 0; i < utf8.GetSize(); ++i) {
        unsigned char ch = (unsigned char)utf8[i];
        bool bPlain = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '-' ||
                      ch == '.' || ch == '_' || ch == '~';
        if (bPlain) {
            strHtml += char16_t(ch);
        } else if (ch == '\\' || ch == '/') {
            strHtml += u'/';
        } else {
            strHtml += u'%';
            strHtml += kHexDigits[ch >> 4];
            strHtml += kHexDigits[ch & 0xF];
        }
    }
}
