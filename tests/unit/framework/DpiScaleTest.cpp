// Lengths at a display scale: a length of 96 DPI at another DPI, rounded
// as MulDiv rounds.
#include "DpiScale.h"

#include <gtest/gtest.h>

namespace {

TEST(DpiScale, ScaledLengthsRoundToTheNearestPixel)
{
    const struct {
        int nPixels;
        int nDpi;
        int nScaled;
    } aCases[] = {
        {25, 96, 25},   {26, 96, 26},   {380, 96, 380}, {0, 144, 0},     {25, 120, 31},  {26, 120, 33},
        {25, 144, 38},  {26, 144, 39},  {25, 168, 44},  {26, 168, 46},   {25, 192, 50},  {26, 192, 52},
        {25, 100, 26},  {1, 48, 1},     {1, 47, 0},     {-25, 144, -38}, {200, 288, 600},
        // No overflow in between: 2^31 / 96 × 2^16 stays in range.
        {22369621, 9216, 2147483616},
    };
    for (const auto& c : aCases)
        EXPECT_EQ(ScaleForDpi(c.nPixels, c.nDpi), c.nScaled) << c.nPixels << " pixels at " << c.nDpi << " DPI";
}

}  // namespace
