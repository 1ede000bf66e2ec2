#pragma once
#include "Memory.h"
#include "WinTypes.h"

#include <stdlib.h>
#include <string.h>
#include <type_traits>
#include <utility>

// Puts nCount items of nSize bytes each in the order that isBefore tells
// (true when the first item goes before the second), which receives
// pContext as its third argument. A heap sort: no recursion, no memory, at
// most about 2 n log2 n comparisons whatever the input; not stable, so a
// comparison that must keep an order says so itself. One routine for every
// sort, where each std::sort of another comparison adds a copy of its code
// to the programs.
typedef bool (*IsBeforeFunction)(const void* pItem1, const void* pItem2, const void* pContext);
void SortItems(void* pItems, INT_PTR nCount, size_t nSize, IsBeforeFunction pfnIsBefore, const void* pContext);

// A growable list of plain values (numbers, pointers, handles), which are
// copied bytewise. Objects that own memory go into COwnedArray instead.
template <typename TYPE>
class CArray {
    static_assert(std::is_trivially_copyable<TYPE>::value, "CArray holds plain values only: use COwnedArray");

public:
    CArray() : m_pData(nullptr), m_nSize(0), m_nCapacity(0) {}
    ~CArray() { free(m_pData); }

    INT_PTR GetSize() const { return m_nSize; }
    bool IsEmpty() const { return m_nSize == 0; }
    TYPE& operator[](INT_PTR nIndex) { return m_pData[nIndex]; }
    const TYPE& operator[](INT_PTR nIndex) const { return m_pData[nIndex]; }
    // The values in order, or null while no memory was taken.
    TYPE* GetData() { return m_pData; }
    const TYPE* GetData() const { return m_pData; }

    INT_PTR Add(TYPE value)
    {
        if (m_nSize == m_nCapacity && !Reserve(m_nCapacity < 4 ? 4 : m_nCapacity * 2))
            AfxFailOutOfMemory();
        m_pData[m_nSize] = value;
        return m_nSize++;
    }
    // Grows or shrinks to nNewSize values; new ones are not set. Returns
    // false, and leaves the list as it was, when the memory cannot be had.
    [[nodiscard]] bool SetSize(INT_PTR nNewSize)
    {
        if (nNewSize > m_nCapacity && !Reserve(nNewSize))
            return false;
        m_nSize = nNewSize;
        return true;
    }
    // Drops the values from nNewSize on (no more than GetSize()); the memory
    // stays taken, so this cannot fail.
    void Truncate(INT_PTR nNewSize) { m_nSize = nNewSize; }
    TYPE RemoveLast() { return m_pData[--m_nSize]; }
    void RemoveAll() { m_nSize = 0; }
    // Sorts the values with isBefore(value1, value2), true when value1 goes
    // before value2 (SortItems).
    template <typename IS_BEFORE>
    void Sort(const IS_BEFORE& isBefore)
    {
        SortItems(
            m_pData, m_nSize, sizeof(TYPE),
            [](const void* p1, const void* p2, const void* pContext) {
                return (*static_cast<const IS_BEFORE*>(pContext))(*static_cast<const TYPE*>(p1),
                                                                  *static_cast<const TYPE*>(p2));
            },
            &isBefore);
    }
    void Swap(CArray& other)
    {
        std::swap(m_pData, other.m_pData);
        std::swap(m_nSize, other.m_nSize);
        std::swap(m_nCapacity, other.m_nCapacity);
    }

private:
    CArray(const CArray&) = delete;
    CArray& operator=(const CArray&) = delete;

    bool Reserve(INT_PTR nCapacity)
    {
        void* pNew =
            size_t(nCapacity) <= size_t(-1) / sizeof(TYPE) ? realloc(m_pData, size_t(nCapacity) * sizeof(TYPE)) : nullptr;
        if (pNew == nullptr)
            return false;
        m_pData = static_cast<TYPE*>(pNew);
        m_nCapacity = nCapacity;
        return true;
    }

    TYPE* m_pData;
    INT_PTR m_nSize;
    INT_PTR m_nCapacity;
};
