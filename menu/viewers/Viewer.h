#pragma once
#include "CObject.h"
#include "CString.h"

// A program that shows documents. A viewer object is made for one Open and
// deleted right after it.
class CViewer : public CObject {
public:
    // Starts what shows the document (a path relative to the document folder)
    // and returns 0 or the Win32 error code of the failed start.
    virtual DWORD Open(CString strDocument) = 0;
};
