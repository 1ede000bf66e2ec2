#pragma once
#include "CArray.h"

// A list of objects made with new, in the order they were added; the list
// deletes them. CArray holds plain values; this list holds what owns memory
// or has to stay where it was made.
template <typename TYPE>
class COwnedArray {
public:
    COwnedArray() {}
    ~COwnedArray() { RemoveAll(); }

    INT_PTR GetSize() const { return m_aItems.GetSize(); }
    TYPE& operator[](INT_PTR nIndex) { return *m_aItems[nIndex]; }
    const TYPE& operator[](INT_PTR nIndex) const { return *m_aItems[nIndex]; }
    // Takes the object over and returns it.
    TYPE* Add(TYPE* pItem)
    {
        m_aItems.Add(pItem);
        return pItem;
    }
    bool IsEmpty() const { return m_aItems.IsEmpty(); }
    TYPE& GetLast() { return *m_aItems[m_aItems.GetSize() - 1]; }
    // Deletes the last object.
    void RemoveLast() { delete m_aItems.RemoveLast(); }
    void Swap(COwnedArray& other) { m_aItems.Swap(other.m_aItems); }
    // Deletes the objects for which isRemoved is true; the others keep their
    // order.
    template <typename PREDICATE>
    void RemoveWhere(PREDICATE isRemoved)
    {
        INT_PTR nKept = 0;
        for (INT_PTR i = 0; i < m_aItems.GetSize(); ++i) {
            if (isRemoved(*m_aItems[i]))
                delete m_aItems[i];
            else
                m_aItems[nKept++] = m_aItems[i];
        }
        m_aItems.Truncate(nKept);
    }
    void RemoveAll()
    {
        for (INT_PTR i = 0; i < m_aItems.GetSize(); ++i)
            delete m_aItems[i];
        m_aItems.RemoveAll();
    }

private:
    COwnedArray(const COwnedArray&) = delete;
    COwnedArray& operator=(const COwnedArray&) = delete;

    CArray<TYPE*> m_aItems;
};
