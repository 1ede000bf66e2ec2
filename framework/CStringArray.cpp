#include "CStringArray.h"

#include "Memory.h"

#include <new>
#include <stdlib.h>
#include <utility>

CStringArray::CStringArray() : m_pData(nullptr), m_nSize(0), m_nCapacity(0) {}

CStringArray::~CStringArray()
{
    RemoveAll();
}

bool CStringArray::Reserve(INT_PTR nCapacity)
{
    if (nCapacity <= m_nCapacity)
        return true;
    if (size_t(nCapacity) > size_t(-1) / sizeof(CString))
        return false;
    CString* pNew = static_cast<CString*>(malloc(size_t(nCapacity) * sizeof(CString)));
    if (pNew == nullptr)
        return false;
    for (INT_PTR i = 0; i < m_nSize; ++i) {
        new (&pNew[i]) CString(static_cast<CString&&>(m_pData[i]));
        m_pData[i].~CString();
    }
    free(m_pData);
    m_pData = pNew;
    m_nCapacity = nCapacity;
    return true;
}

INT_PTR CStringArray::Add(const CString& str)
{
    // The copy comes first: str may be an element of this array, which
    // growing moves to a new block and frees.
    CString strCopy(str);
    if (m_nSize == m_nCapacity && !Reserve(m_nCapacity < 4 ? 4 : m_nCapacity * 2) && !Reserve(m_nSize + 1))
        AfxFailOutOfMemory();
    new (&m_pData[m_nSize]) CString(static_cast<CString&&>(strCopy));
    return m_nSize++;
}

bool CStringArray::SetSize(INT_PTR nNewSize)
{
    if (nNewSize < 0 || !Reserve(nNewSize))
        return false;
    while (m_nSize > nNewSize)
        m_pData[--m_nSize].~CString();
    while (m_nSize < nNewSize)
        new (&m_pData[m_nSize++]) CString();
    return true;
}

void CStringArray::RemoveAll()
{
    while (m_nSize > 0)
        m_pData[--m_nSize].~CString();
    free(m_pData);
    m_pData = nullptr;
    m_nCapacity = 0;
}

void CStringArray::Swap(CStringArray& other) noexcept
{
    std::swap(m_pData, other.m_pData);
    std::swap(m_nSize, other.m_nSize);
    std::swap(m_nCapacity, other.m_nCapacity);
}
