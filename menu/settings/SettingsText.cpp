// The settings file's format: its tokens split and composed.
#include "SettingsText.h"

#include "Utf8.h"

namespace {

// Visits the non-empty ";"-separated tokens of a text, in order.
class CTokenScanner {
public:
    explicit CTokenScanner(const CString& strText) : m_strText(strText), m_iPos(0) {}

    // Finds the next token; false at the end of the text.
    bool Next(const char16_t*& pch, int& nLength)
    {
        int nText = m_strText.GetLength();
        while (m_iPos < nText && m_strText[m_iPos] == u';')
            ++m_iPos;
        if (m_iPos == nText)
            return false;
        int iStart = m_iPos;
        while (m_iPos < nText && m_strText[m_iPos] != u';')
            ++m_iPos;
        pch = m_strText.GetString() + iStart;
        nLength = m_iPos - iStart;
        return true;
    }

private:
    const CString& m_strText;
    int m_iPos;
};

}  // namespace

bool IsRussian(const CString& strLanguage)
{
    return strLanguage == kRussianLanguage;
}

bool SplitSettings(const BYTE* pBytes, size_t nBytes, CSettingsText& settings)
{
    size_t nText = 0;
    while (nText < nBytes && pBytes[nText] != 0)
        ++nText;
    if (nText > kMaxSettingsLength)
        return false;

    CString strText;
    if (!ConvertUtf8ToUtf16(reinterpret_cast<const char*>(pBytes), int(nText), strText))
        return false;

    INT_PTR nTokens = 0;
    const char16_t* pch;
    int nLength;
    for (CTokenScanner scan(strText); scan.Next(pch, nLength);)
        ++nTokens;

    // Everything is built aside first, so that running out of memory part of
    // the way leaves the caller's values as they were.
    CSettingsText split;
    if (nTokens > 2 && !split.astrEntries.SetSize(nTokens - 2))
        return false;
    INT_PTR iToken = 0;
    for (CTokenScanner scan(strText); scan.Next(pch, nLength); ++iToken) {
        CString& strTarget = iToken == 0   ? split.strLanguage
                             : iToken == 1 ? split.strViewerType
                                           : split.astrEntries[iToken - 2];
        if (!strTarget.SetString(pch, nLength))
            return false;
    }
    settings.strLanguage.Swap(split.strLanguage);
    settings.strViewerType.Swap(split.strViewerType);
    settings.astrEntries.Swap(split.astrEntries);
    return true;
}

CString ComposeSettings(const CString& strLanguage, const CString& strViewerType, const CStringArray& astrEntries)
{
    CString strText = strLanguage + u";" + strViewerType;
    for (INT_PTR i = 0; i < astrEntries.GetSize(); ++i)
        strText += u";" + astrEntries[i];
    return strText;
}
