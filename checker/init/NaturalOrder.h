#pragma once
#include "CString.h"

// Compares two names as Explorer orders them: runs of digits by their value,
// everything else unit by unit with letter case ignored (FoldCase). Names
// that differ only in leading zeros or letter case still get a fixed order,
// so a sort by this comparison is the same on every machine. <0, 0 or >0.
int CompareNatural(const CString& str1, const CString& str2);
