// The autorun entry that init writes, and the label as Windows shows it.
#include "AutorunDraft.h"

#include "disc/AutorunFile.h"
#include "disc/VolumeLabel.h"
#include "report/TextFormat.h"
#include "settings/SettingsText.h"
#include "Utf8.h"

namespace {

bool IsAscii(const char16_t* p, const char16_t* pEnd)
{
    while (p < pEnd && *p < 0x80)
        ++p;
    return p == pEnd;
}

bool IsAscii(const CString& str)
{
    return IsAscii(str.GetString(), str.GetString() + str.GetLength());
}

}  // namespace

CString ComposeAutorun(const CString& strMenuName, const CString& strLabel, const CString& strLanguage)
{
    const char16_t* pszAction = IsRussian(strLanguage) ? u"Открыть меню документов" : u"Open the document menu";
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

bool RelabelAutorun(const BYTE* pBytes, size_t nBytes, const CString& strLabel, CArray<char>& bytes)
{
    CAutorunText text;
    if (ReadAutorunText(pBytes, nBytes, text) != kAutorunRead || text.iLabelStart < 0)
        return false;
    const CString& strText = text.strText;
    CArray<char> relabelled;
    if (text.bUtf16 || IsAscii(strLabel)) {
        // The label's bytes in the file's own encoding, between the bytes
        // around it as they are.
        size_t nUnit = text.bUtf16 ? 2 : 1;
        size_t nMark = text.bUtf16 ? 2 : 0;
        size_t iStart = nMark + nUnit * size_t(text.iLabelStart);
        size_t iEnd = nMark + nUnit * size_t(text.iLabelEnd);
        for (size_t i = 0; i < iStart; ++i)
            relabelled.Add(char(pBytes[i]));
        for (int i = 0; i < strLabel.GetLength(); ++i) {
            relabelled.Add(char(strLabel[i] & 0xFF));
            if (text.bUtf16)
                relabelled.Add(char(strLabel[i] >> 8));
        }
        for (size_t i = iEnd; i < nBytes; ++i)
            relabelled.Add(char(pBytes[i]));
    } else {
        const char16_t* pText = strText.GetString();
        if (!IsAscii(pText, pText + text.iLabelStart) || !IsAscii(pText + text.iLabelEnd, pText + strText.GetLength()))
            return false;
        EncodeAutorun(strText.Left(text.iLabelStart) + strLabel + strText.Mid(text.iLabelEnd), relabelled);
    }
    bytes.Swap(relabelled);
    return true;
}

CString DescribeShownLabel(const CString& strLabel)
{
    CString strShown = GetShownVolumeLabel(strLabel);
    if (strShown == strLabel)
        return CString();
    return "Windows shows at most " + FormatNumber(kMaxJolietLabelUnits) +
           " characters of a disc's name (its volume label): a disc mastered with this label shows as " +
           QuoteVisibly(strShown) + u".";
}
