#include "RemoteBuffer.h"

CRemoteBuffer::CRemoteBuffer(DWORD dwProcessId, size_t cb)
    : m_hProcess(OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, dwProcessId))
{
    if (m_hProcess)
        m_pRemote = VirtualAllocEx(m_hProcess.Get(), nullptr, cb, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
}

CRemoteBuffer::~CRemoteBuffer()
{
    if (m_pRemote != nullptr)
        VirtualFreeEx(m_hProcess.Get(), m_pRemote, 0, MEM_RELEASE);
}

bool CRemoteBuffer::Write(size_t offset, const void* pData, size_t cb) const
{
    return WriteProcessMemory(m_hProcess.Get(), At(offset), pData, cb, nullptr) != FALSE;
}

bool CRemoteBuffer::Read(size_t offset, void* pData, size_t cb) const
{
    return ReadProcessMemory(m_hProcess.Get(), At(offset), pData, cb, nullptr) != FALSE;
}
