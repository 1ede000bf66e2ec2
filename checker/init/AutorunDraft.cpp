#include "AutorunDraft.h"
#include "Utf8.h"

CString ComposeAutorun(const CString& strMenuName, const CString& strLabel, const CString& strLanguage)
{
    const char16_t* pszAction = strLanguage == u"ru" ? u"Открыть меню документов" : u"Open the document menu";
    return u"[autorun]\r\nopen=" + strMenuName + u"\r\nicon=" + strMenuName + u"\r\nlabel=" + strLabel +
           u"\r\naction=" + pszAction + u"\r\n";
}

void EncodeAutorun(const CString& strText, CArray<char>& bytes)
{
    bool bAscii = true;
    for (int i = 0; i < strText.GetLength(); ++i)
        bAscii = bAscii && strText[i] < 0x80;
    if (!bAscii) {
        bytes.Add(char(0xFF));
        bytes.Add(char(0xFE));
    }
    for (int i = 0; i < strText.GetLength(); ++i) {
        bytes.Add(char(strText[i] & 0xFF));
        if (!bAscii)
            bytes.Add(char(strText[i] >> 8));
    }
}
