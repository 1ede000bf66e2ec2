// autorun.inf read as Windows reads it, and its label changed alone, the rest kept byte for byte.
#include "AutorunFile.h"

#include "Blanks.h"
#include "TextCase.h"

namespace {

// The text of the file, or false when its encoding is not one Windows reads.
bool DecodeText(const BYTE* pBytes, size_t nBytes, CString& strText)
{
    if (nBytes >= 2 && pBytes[0] == 0xFF && pBytes[1] == 0xFE) {
        for (size_t i = 2; i + 1 < nBytes; i += 2)
            strText += char16_t(pBytes[i] | pBytes[i + 1] << 8);
        return true;
    }
    if ((nBytes >= 2 && pBytes[0] == 0xFE && pBytes[1] == 0xFF) ||
        (nBytes >= 3 && pBytes[0] == 0xEF && pBytes[1] == 0xBB && pBytes[2] == 0xBF))
        return false;
    for (size_t i = 0; i < nBytes; ++i) {
        if (pBytes[i] == 0)
            return false;
        strText += char16_t(pBytes[i]);
    }
    return true;
}

// The keys of the section that the entries hold, each with its member.
const struct {
    const char16_t* pszKey;
    CString CAutorunEntries::*pMember;
} kKeys[] = {
    {u"open", &CAutorunEntries::strOpen},
    {u"shellexecute", &CAutorunEntries::strShellExecute},
    {u"icon", &CAutorunEntries::strIcon},
    {u"label", &CAutorunEntries::strLabel},
    {u"action", &CAutorunEntries::strAction},
};
const size_t kKeyCount = sizeof(kKeys) / sizeof(kKeys[0]);

// The place of the key in kKeys, or kKeyCount for another key.
size_t FindKey(const CString& strKey)
{
    size_t i = 0;
    while (i < kKeyCount && CompareFolded(strKey, kKeys[i].pszKey) != 0)
        ++i;
    return i;
}

}  // namespace

AutorunState ReadAutorunText(const BYTE* pBytes, size_t nBytes, CAutorunText& text)
{
    text = CAutorunText();
    if (!DecodeText(pBytes, nBytes, text.strText)) {
        text.strText.Empty();
        return kAutorunEncoding;
    }
    text.bUtf16 = nBytes >= 2 && pBytes[0] == 0xFF && pBytes[1] == 0xFE;

    bool bSection = false;
    bool bInSection = false;
    CAutorunEntries found;  // each key's first value
    bool abSet[kKeyCount] = {};
    const char16_t* pText = text.strText.GetString();
    const char16_t* p = pText;
    const char16_t* pEnd = p + text.strText.GetLength();
    while (p < pEnd) {
        const char16_t* pLine = p;
        while (p < pEnd && *p != u'\r' && *p != u'\n')
            ++p;
        const char16_t* pLineEnd = p;
        p = p < pEnd ? p + 1 : pEnd;
        while (pLine < pLineEnd && IsBlank(*pLine))
            ++pLine;
        while (pLineEnd > pLine && IsBlank(pLineEnd[-1]))
            --pLineEnd;
        if (pLine == pLineEnd || *pLine == u';')
            continue;
        CString strLine(pLine, int(pLineEnd - pLine));
        if (strLine[0] == u'[') {
            int iClose = strLine.Find(u']');
            bInSection = iClose > 0 &&
                         CompareFolded(TrimBlanks(strLine.GetString() + 1, strLine.GetString() + iClose), u"autorun") == 0;
            bSection = bSection || bInSection;
            continue;
        }
        int iEquals = strLine.Find(u'=');
        if (!bInSection || iEquals < 0)
            continue;
        size_t iKey = FindKey(TrimBlanks(pLine, pLine + iEquals));
        if (iKey == kKeyCount || abSet[iKey])
            continue;
        const char16_t* pValue = pLine + iEquals + 1;
        while (pValue < pLineEnd && IsBlank(*pValue))
            ++pValue;
        found.*kKeys[iKey].pMember = CString(pValue, int(pLineEnd - pValue));
        abSet[iKey] = true;
        if (kKeys[iKey].pMember == &CAutorunEntries::strLabel) {
            text.iLabelStart = int(pValue - pText);
            text.iLabelEnd = int(pLineEnd - pText);
        }
    }
    if (!bSection)
        return kAutorunNoSection;
    text.entries = found;
    return kAutorunRead;
}

AutorunState ParseAutorunFile(const BYTE* pBytes, size_t nBytes, CAutorunEntries& entries)
{
    CAutorunText text;
    AutorunState state = ReadAutorunText(pBytes, nBytes, text);
    entries = text.entries;
    return state;
}

CString SplitCommandFile(const CString& strCommand, CString& strRest)
{
    const char16_t* p = strCommand.GetString();
    const char16_t* pEnd = p + strCommand.GetLength();
    while (p < pEnd && IsBlank(*p))
        ++p;
    const char16_t* pFile = p;
    const char16_t* pFileEnd;
    if (p < pEnd && *p == u'"') {
        pFile = ++p;
        while (p < pEnd && *p != u'"')
            ++p;
        pFileEnd = p;
        if (p < pEnd)
            ++p;
    } else {
        while (p < pEnd && !IsBlank(*p))
            ++p;
        pFileEnd = p;
    }
    strRest = TrimBlanks(p, pEnd);
    return CString(pFile, int(pFileEnd - pFile));
}

CString GetIconFile(const CString& strIcon)
{
    int nLength = strIcon.GetLength();
    int iComma = nLength;
    while (iComma > 0 && strIcon[iComma - 1] >= u'0' && strIcon[iComma - 1] <= u'9')
        --iComma;
    if (iComma > 0 && strIcon[iComma - 1] == u'-')
        --iComma;
    if (iComma < nLength && iComma > 0 && strIcon[iComma - 1] == u',')
        nLength = iComma - 1;
    CString strFile = TrimBlanks(strIcon.GetString(), strIcon.GetString() + nLength);
    if (strFile.GetLength() >= 2 && strFile[0] == u'"' && strFile[strFile.GetLength() - 1] == u'"')
        strFile = TrimBlanks(strFile.GetString() + 1, strFile.GetString() + strFile.GetLength() - 1);
    return strFile;
}
