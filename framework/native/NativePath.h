#pragma once
#include "../CArray.h"
#include "../CString.h"
#include "../Utf8.h"

// A path as the POSIX calls take it: zero-terminated UTF-8.
class CNativePath {
public:
    explicit CNativePath(const CString& strPath)
    {
        AppendUtf8(m_bytes, strPath.GetString(), strPath.GetLength());
        m_bytes.Add('\0');
    }
    const char* Get() const { return m_bytes.GetData(); }

private:
    CArray<char> m_bytes;
};
