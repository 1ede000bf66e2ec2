#pragma once
#include "CString.h"

#include <stdint.h>

// A recordable medium that a disc folder can be mastered onto.
struct CMedium {
    const char16_t* pszName;  // as --media takes it
    uint64_t nCapacity;       // in bytes
};

// The medium of the name, or null.
const CMedium* FindMedium(const CString& strName);
// The media's names, such as "cd|dvd|dvd-dl|bd".
CString ListMediumNames(const char16_t* pszSeparator);
