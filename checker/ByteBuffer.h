#pragma once
#include "Memory.h"
#include "WinTypes.h"

#include <stdlib.h>
#include <string.h>

// A growable run of bytes: the UTF-8 that the checker writes to a file, a
// pipe or a new settings file.
class CByteBuffer {
public:
    CByteBuffer() : m_pData(nullptr), m_nSize(0), m_nCapacity(0) {}
    ~CByteBuffer() { free(m_pData); }

    const char* GetData() const { return m_pData; }
    size_t GetSize() const { return m_nSize; }
    void Clear() { m_nSize = 0; }

    void Append(const char* pch, size_t n)
    {
        if (m_nSize + n > m_nCapacity) {
            size_t nCapacity = m_nCapacity < 256 ? 256 : m_nCapacity * 2;
            while (nCapacity < m_nSize + n)
                nCapacity *= 2;
            void* pNew = realloc(m_pData, nCapacity);
            if (pNew == nullptr)
                AfxFailOutOfMemory();
            m_pData = static_cast<char*>(pNew);
            m_nCapacity = nCapacity;
        }
        memcpy(m_pData + m_nSize, pch, n);
        m_nSize += n;
    }
    void Append(char ch) { Append(&ch, 1); }

private:
    CByteBuffer(const CByteBuffer&) = delete;
    CByteBuffer& operator=(const CByteBuffer&) = delete;

    char* m_pData;
    size_t m_nSize;
    size_t m_nCapacity;
};
