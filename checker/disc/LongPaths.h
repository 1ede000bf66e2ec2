#pragma once
#include "CString.h"

// Gives a full Windows path, as GetFullPathNameW makes it, the prefix that
// lifts the limit of MAX_PATH off the file functions: "C:\a" becomes
// "\\?\C:\a", "\\server\share\a" becomes "\\?\UNC\server\share\a". A path
// with a prefix already ("\\?\", "\\.\") and one that is not full stay as
// they are.
CString AddLongPathPrefix(const CString& strFullPath);
