#include "CString.h"

#include "Memory.h"

#include <limits.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <utility>

namespace {

char16_t g_chEmpty = 0;

char16_t FoldAsciiCase(char16_t ch)
{
    return (ch >= u'A' && ch <= u'Z') ? char16_t(ch - u'A' + u'a') : ch;
}

}  // namespace

int StringLength(const char16_t* psz)
{
    int n = 0;
    while (psz[n] != 0)
        ++n;
    return n;
}

CString::CString() : m_pch(&g_chEmpty), m_nLength(0), m_nCapacity(0) {}

CString::CString(const char16_t* psz) : CString()
{
    Append(psz, StringLength(psz));
}

CString::CString(const char16_t* pch, int nLength) : CString()
{
    Append(pch, nLength);
}

CString::CString(const CString& str) : CString()
{
    Append(str.m_pch, str.m_nLength);
}

CString::CString(CString&& str) noexcept : CString()
{
    Swap(str);
}

CString::~CString()
{
    if (m_nCapacity != 0)
        free(m_pch);
}

CString& CString::operator=(const CString& str)
{
    if (this != &str) {
        CString copy(str);
        Swap(copy);
    }
    return *this;
}

CString& CString::operator=(CString&& str) noexcept
{
    Swap(str);
    return *this;
}

CString& CString::operator=(const char16_t* psz)
{
    CString copy(psz);
    Swap(copy);
    return *this;
}

CString& CString::operator+=(const CString& str)
{
    Append(str.m_pch, str.m_nLength);
    return *this;
}

CString& CString::operator+=(const char16_t* psz)
{
    Append(psz, StringLength(psz));
    return *this;
}

CString& CString::operator+=(char16_t ch)
{
    Append(&ch, 1);
    return *this;
}

bool CString::operator==(const CString& str) const
{
    return m_nLength == str.m_nLength && memcmp(m_pch, str.m_pch, m_nLength * sizeof(char16_t)) == 0;
}

void CString::Swap(CString& str) noexcept
{
    std::swap(m_pch, str.m_pch);
    std::swap(m_nLength, str.m_nLength);
    std::swap(m_nCapacity, str.m_nCapacity);
}

bool CString::Reserve(int nCapacity)
{
    if (nCapacity <= m_nCapacity)
        return true;
    if (nCapacity < 0 || size_t(nCapacity) >= size_t(-1) / sizeof(char16_t) - 1)
        return false;
    void* pNew = m_nCapacity != 0 ? realloc(m_pch, (size_t(nCapacity) + 1) * sizeof(char16_t))
                                  : malloc((size_t(nCapacity) + 1) * sizeof(char16_t));
    if (pNew == nullptr)
        return false;
    m_pch = static_cast<char16_t*>(pNew);
    if (m_nCapacity == 0)
        m_pch[0] = 0;
    m_nCapacity = nCapacity;
    return true;
}

void CString::Append(const char16_t* pch, int nLength)
{
    if (nLength <= 0)
        return;
    if (nLength > INT_MAX - m_nLength)
        AfxFailOutOfMemory();
    int nNeeded = m_nLength + nLength;
    if (nNeeded > m_nCapacity) {
        // The units may be this string's own, which growing can move.
        uintptr_t nOwnOffset = uintptr_t(pch) - uintptr_t(m_pch);
        bool bOwn = nOwnOffset < uintptr_t(m_nLength) * sizeof(char16_t);
        int nGrown = m_nCapacity <= INT_MAX - m_nCapacity / 2 ? m_nCapacity + m_nCapacity / 2 : INT_MAX;
        if (!Reserve(nGrown > nNeeded ? nGrown : nNeeded) && !Reserve(nNeeded))
            AfxFailOutOfMemory();
        if (bOwn)
            pch = m_pch + nOwnOffset / sizeof(char16_t);
    }
    memmove(m_pch + m_nLength, pch, nLength * sizeof(char16_t));
    m_nLength = nNeeded;
    m_pch[m_nLength] = 0;
}

bool CString::SetString(const char16_t* pch, int nLength)
{
    CString str;
    if (nLength > 0) {
        if (!str.Reserve(nLength))
            return false;
        str.Append(pch, nLength);
    }
    Swap(str);
    return true;
}

char16_t* CString::GetBuffer(int nMinLength)
{
    if (nMinLength < 1)
        nMinLength = 1;
    return Reserve(nMinLength) ? m_pch : nullptr;
}

void CString::ReleaseBuffer(int nNewLength)
{
    if (m_nCapacity == 0)
        return;
    m_nLength = nNewLength;
    m_pch[m_nLength] = 0;
}

void CString::Empty()
{
    CString str;
    Swap(str);
}

void CString::Truncate(int nNewLength)
{
    if (nNewLength >= 0 && nNewLength < m_nLength) {
        m_nLength = nNewLength;
        m_pch[m_nLength] = 0;
    }
}

CString CString::Left(int nCount) const
{
    if (nCount < 0)
        nCount = 0;
    return CString(m_pch, nCount < m_nLength ? nCount : m_nLength);
}

CString CString::Mid(int iFirst) const
{
    if (iFirst < 0)
        iFirst = 0;
    if (iFirst >= m_nLength)
        return CString();
    return CString(m_pch + iFirst, m_nLength - iFirst);
}

CString CString::Right(int nCount) const
{
    if (nCount < 0)
        nCount = 0;
    if (nCount > m_nLength)
        nCount = m_nLength;
    return CString(m_pch + m_nLength - nCount, nCount);
}

int CString::Find(char16_t ch, int iStart) const
{
    for (int i = iStart < 0 ? 0 : iStart; i < m_nLength; ++i) {
        if (m_pch[i] == ch)
            return i;
    }
    return -1;
}

int CString::ReverseFind(char16_t ch) const
{
    for (int i = m_nLength - 1; i >= 0; --i) {
        if (m_pch[i] == ch)
            return i;
    }
    return -1;
}

int CString::Replace(char16_t chOld, char16_t chNew)
{
    int nReplaced = 0;
    for (int i = 0; i < m_nLength; ++i) {
        if (m_pch[i] == chOld) {
            m_pch[i] = chNew;
            ++nReplaced;
        }
    }
    return nReplaced;
}

CString& CString::MakeLower()
{
    for (int i = 0; i < m_nLength; ++i)
        m_pch[i] = FoldAsciiCase(m_pch[i]);
    return *this;
}

int CString::Compare(const char16_t* psz) const
{
    for (int i = 0;; ++i) {
        char16_t a = m_pch[i];
        char16_t b = psz[i];
        if (a != b)
            return a < b ? -1 : 1;
        if (a == 0)
            return 0;
    }
}

int CString::CompareNoCase(const char16_t* psz) const
{
    for (int i = 0;; ++i) {
        char16_t a = FoldAsciiCase(m_pch[i]);
        char16_t b = FoldAsciiCase(psz[i]);
        if (a != b)
            return a < b ? -1 : 1;
        if (a == 0)
            return 0;
    }
}

CString CString::Concat(const char16_t* pch1, int nLength1, const char16_t* pch2, int nLength2)
{
    CString str;
    if (nLength1 > INT_MAX - nLength2 || !str.Reserve(nLength1 + nLength2))
        AfxFailOutOfMemory();
    str.Append(pch1, nLength1);
    str.Append(pch2, nLength2);
    return str;
}

CString operator+(const CString& str1, const CString& str2)
{
    return CString::Concat(str1.m_pch, str1.m_nLength, str2.m_pch, str2.m_nLength);
}

CString operator+(const CString& str, const char16_t* psz)
{
    return CString::Concat(str.m_pch, str.m_nLength, psz, StringLength(psz));
}

CString operator+(const char16_t* psz, const CString& str)
{
    return CString::Concat(psz, StringLength(psz), str.m_pch, str.m_nLength);
}

CString operator+(CString&& str1, const CString& str2)
{
    str1 += str2;
    return std::move(str1);
}

CString operator+(CString&& str, const char16_t* psz)
{
    str += psz;
    return std::move(str);
}

CString operator+(CString&& str, char16_t ch)
{
    str += ch;
    return std::move(str);
}

CString operator+(const CString& str, char16_t ch)
{
    CString strResult(str);
    strResult += ch;
    return strResult;
}

bool EndsWithNoCase(const CString& strText, const char16_t* pszSuffix)
{
    int nSuffix = StringLength(pszSuffix);
    return strText.GetLength() >= nSuffix && strText.Right(nSuffix).CompareNoCase(pszSuffix) == 0;
}
