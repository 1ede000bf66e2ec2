#include "HtmlText.h"

#include "TextFormat.h"

namespace {

bool IsEscapedInHtml(char16_t ch)
{
    return ch == u'&' || ch == u'<' || ch == u'>' || ch == u'"' || ch == u'\'' || ch < 0x20 || ch == 0x7F ||
           ch == 0xFEFF;
}

}  // namespace

void AppendHtmlText(CString& strHtml, const CString& strText)
{
    // Most texts have nothing to escape: they are appended as they are.
    int iFirst = 0;
    while (iFirst < strText.GetLength() && !IsEscapedInHtml(strText[iFirst]))
        ++iFirst;
    if (iFirst == strText.GetLength()) {
        strHtml += strText;
        return;
    }
    strHtml += CString(strText.GetString(), iFirst);
    for (int i = iFirst; i < strText.GetLength(); ++i) {
        char16_t ch = strText[i];
        switch (ch) {
        case u'&':
            strHtml += u"&amp;";
            break;
        case u'<':
            strHtml += u"&lt;";
            break;
        case u'>':
            strHtml += u"&gt;";
            break;
        case u'"':
            strHtml += u"&quot;";
            break;
        case u'\'':
            strHtml += u"&#39;";
            break;
        default:
            if (IsEscapedInHtml(ch))
                strHtml += ShowVisibly(CString(&ch, 1));
            else
                strHtml += ch;
        }
    }
}

CString FormatHtmlText(const CString& strText)
{
    CString strHtml;
    AppendHtmlText(strHtml, strText);
    return strHtml;
}
