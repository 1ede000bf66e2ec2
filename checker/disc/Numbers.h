#pragma once
#include "CString.h"

// Whole numbers as the checker writes them: the digits, with a "-" before a
// negative one and no grouping ("-1234"). The disc-access seam's error
// codes and every report's counts are written so.
CString FormatNumber(long long nValue);
