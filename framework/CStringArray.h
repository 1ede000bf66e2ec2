#pragma once
#include "CString.h"

// A growable list of strings, in the order they were added.
class CStringArray {
public:
    CStringArray();
    ~CStringArray();

    INT_PTR GetSize() const { return m_nSize; }
    bool IsEmpty() const { return m_nSize == 0; }
    const CString& operator[](INT_PTR nIndex) const { return m_pData[nIndex]; }
    CString& operator[](INT_PTR nIndex) { return m_pData[nIndex]; }

    // Appends a copy and returns its index; str may be one of the elements.
    INT_PTR Add(const CString& str);
    // Grows or shrinks to nNewSize elements; new ones are empty. Returns false,
    // and leaves the array as it was, when the memory cannot be had.
    [[nodiscard]] bool SetSize(INT_PTR nNewSize);
    void RemoveAll();
    void Swap(CStringArray& other) noexcept;

private:
    CStringArray(const CStringArray&) = delete;
    CStringArray& operator=(const CStringArray&) = delete;

    bool Reserve(INT_PTR nCapacity);

    CString* m_pData;
    INT_PTR m_nSize;
    INT_PTR m_nCapacity;
};
