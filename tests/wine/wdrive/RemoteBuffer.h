#pragma once
#include "Handle.h"

#include <cstddef>

// A block of memory in another process, for the control messages whose
// arguments point to memory (a window of another process can only read
// pointers into its own). Freed with the object.
class CRemoteBuffer {
public:
    // Opens the process and reserves cb bytes in it; check with Valid().
    CRemoteBuffer(DWORD dwProcessId, size_t cb);
    ~CRemoteBuffer();
    CRemoteBuffer(const CRemoteBuffer&) = delete;
    CRemoteBuffer& operator=(const CRemoteBuffer&) = delete;

    bool Valid() const { return m_pRemote != nullptr; }
    // The address of a place in the block, as the other process sees it.
    void* At(size_t offset) const { return static_cast<char*>(m_pRemote) + offset; }
    bool Write(size_t offset, const void* pData, size_t cb) const;
    bool Read(size_t offset, void* pData, size_t cb) const;

private:
    CHandle m_hProcess;
    void* m_pRemote = nullptr;
};
