#pragma once
// Ends the run at a broken rule; the fuzzer then keeps the input that broke it.
#include <stdio.h>
#include <stdlib.h>

inline void Require(bool bHolds, const char* pszRule)
{
    if (!bHolds) {
        fprintf(stderr, "broken: %s\n", pszRule);
        abort();
    }
}
