#pragma once
#include <stddef.h>

// Whether a table has exactly one row for each of nKinds kinds, row i that
// of kind i (its member kind), in the order of the kinds' enum: asserted as
// the program compiles, so that a kind added without its row, or a row out
// of place, does not compile.
template <typename ROW, size_t N>
constexpr bool AreRowsInKindOrder(const ROW (&aRows)[N], size_t nKinds)
{
    if (N != nKinds)
        return false;
    for (size_t i = 0; i < N; ++i) {
        if (size_t(aRows[i].kind) != i)
            return false;
    }
    return true;
}
