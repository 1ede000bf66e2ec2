#pragma once
#include "CString.h"

// File and folder names as Windows and the mastering of a disc take them.

// What makes the name one that Windows cannot open or create: a reserved
// device name (with or without an extension, in any letter case), a
// character out of < > : " | ? * or a control character, a dot or blank at
// its end. Empty when Windows takes the name.
CString DescribeWindowsNameFault(const CString& strName);

// Joliet, the Windows names of an ISO 9660 master, keeps this many UTF-16
// units of a name.
const int kMaxJolietName = 64;
