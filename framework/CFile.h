#pragma once
#include "CString.h"

// A file opened for reading. Every operation returns 0 or the system's error
// code; the file is closed by Close or by the destructor.
class CFile {
public:
    CFile() : m_hFile(-1) {}
    ~CFile() { Close(); }

    // Opens an existing file for reading, shared with other readers only:
    // on Windows it fails while another process writes the file or holds it
    // without sharing, and nobody can open it for writing meanwhile.
    DWORD Open(const CString& strPath);
    DWORD GetLength(unsigned long long& nLength) const;
    // Reads up to nCount bytes; nRead tells how many arrived.
    DWORD Read(void* pBuffer, DWORD nCount, DWORD& nRead);
    void Close();

private:
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    INT_PTR m_hFile;  // the system's handle or descriptor; -1 when closed
};
