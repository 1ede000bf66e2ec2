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

AutorunState ParseAutorunFile(const BYTE* pBytes, size_t nBytes, CAutorunEntries& entries)
{
    entries = CAutorunEntries();
    CString strText;
    if (!DecodeText(pBytes, nBytes, strText))
        return kAutorunEncoding;

    bool bSection = false;
    bool bInSection = false;
    CAutorunEntries found;  // each key's first value
    bool abSet[kKeyCount] = {};
    const char16_t* p = strText.GetString();
    const char16_t* pEnd = p + strText.GetLength();
    while (p < pEnd) {
        const char16_t* pLineEnd = p;
        while (pLineEnd < pEnd && *pLineEnd != u'\r' && *pLineEnd != u'\n')
            ++pLineEnd;
        CString strLine = TrimBlanks(p, pLineEnd);
        p = pLineEnd < pEnd ? pLineEnd + 1 : pEnd;
        if (strLine.IsEmpty() || strLine[0] == u';')
            continue;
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
        size_t iKey = FindKey(TrimBlanks(strLine.GetString(), strLine.GetString() + iEquals));
        if (iKey == kKeyCount || abSet[iKey])
            continue;
        found.*kKeys[iKey].pMember =
            TrimBlanks(strLine.GetString() + iEquals + 1, strLine.GetString() + strLine.GetLength());
        abSet[iKey] = true;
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
