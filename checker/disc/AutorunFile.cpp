#include "AutorunFile.h"

#include "TextCase.h"

namespace {

bool IsBlank(char16_t ch)
{
    return ch == u' ' || ch == u'\t';
}

CString Trim(const char16_t* pBegin, const char16_t* pEnd)
{
    while (pBegin < pEnd && IsBlank(*pBegin))
        ++pBegin;
    while (pEnd > pBegin && IsBlank(pEnd[-1]))
        --pEnd;
    return CString(pBegin, int(pEnd - pBegin));
}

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

// The entry that a key of the section fills, or null for another key.
CString* FindKey(CAutorunEntries& entries, const CString& strKey)
{
    if (CompareFolded(strKey, u"open") == 0)
        return &entries.strOpen;
    if (CompareFolded(strKey, u"shellexecute") == 0)
        return &entries.strShellExecute;
    if (CompareFolded(strKey, u"icon") == 0)
        return &entries.strIcon;
    if (CompareFolded(strKey, u"label") == 0)
        return &entries.strLabel;
    if (CompareFolded(strKey, u"action") == 0)
        return &entries.strAction;
    return nullptr;
}

}  // namespace

AutorunState ParseAutorunFile(const BYTE* pBytes, size_t nBytes, CAutorunEntries& entries)
{
    entries = CAutorunEntries();
    CString strText;
    if (!DecodeText(pBytes, nBytes, strText))
        return kAutorunEncoding;

    bool bSection = false;
    bool bInSection = false;
    CAutorunEntries found;  // each key's first value
    bool abSet[5] = {};
    const char16_t* p = strText.GetString();
    const char16_t* pEnd = p + strText.GetLength();
    while (p < pEnd) {
        const char16_t* pLineEnd = p;
        while (pLineEnd < pEnd && *pLineEnd != u'\r' && *pLineEnd != u'\n')
            ++pLineEnd;
        CString strLine = Trim(p, pLineEnd);
        p = pLineEnd < pEnd ? pLineEnd + 1 : pEnd;
        if (strLine.IsEmpty() || strLine[0] == u';')
            continue;
        if (strLine[0] == u'[') {
            int iClose = strLine.Find(u']');
            bInSection = iClose > 0 &&
                         CompareFolded(Trim(strLine.GetString() + 1, strLine.GetString() + iClose), u"autorun") == 0;
            bSection = bSection || bInSection;
            continue;
        }
        int iEquals = strLine.Find(u'=');
        if (!bInSection || iEquals < 0)
            continue;
        CString* pValue = FindKey(found, Trim(strLine.GetString(), strLine.GetString() + iEquals));
        if (pValue == nullptr)
            continue;
        bool& bSet = abSet[pValue - &found.strOpen];
        if (!bSet)
            *pValue = Trim(strLine.GetString() + iEquals + 1, strLine.GetString() + strLine.GetLength());
        bSet = true;
    }
    if (!bSection)
        return kAutorunNoSection;
    entries = found;
    return kAutorunRead;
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
    strRest = Trim(p, pEnd);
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
    CString strFile = Trim(strIcon.GetString(), strIcon.GetString() + nLength);
    if (strFile.GetLength() >= 2 && strFile[0] == u'"' && strFile[strFile.GetLength() - 1] == u'"')
        strFile = Trim(strFile.GetString() + 1, strFile.GetString() + strFile.GetLength() - 1);
    return strFile;
}
