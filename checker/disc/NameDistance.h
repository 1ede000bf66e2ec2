#pragma once
#include "CString.h"

// How far apart two names are, for telling a likely meant name: the check's
// "did you mean" and init's renamed documents.

// How many pairs of names a search for the name meant compares at most
// (IsWithinTwoEdits or CountEditsUpToTwo each), so that a huge disc with
// many names gone is checked and updated in bounded time.
const INT_PTR kMaxNameComparisons = 4000000;

// Whether one text becomes the other, letter case aside (FoldCase), by at
// most two characters inserted, removed or replaced.
bool IsWithinTwoEdits(const CString& str1, const CString& str2);
// How many such edits make one text the other: 0, 1 or 2, and 3 for more.
int CountEditsUpToTwo(const CString& str1, const CString& str2);
