// The small pieces of the report texts.
#include "report/TextFormat.h"
#include "TestText.h"

#include <gtest/gtest.h>

#include <stdint.h>

namespace {

// Sizes read as people read them, with the exact bytes beside them.
TEST(TextFormat, Sizes)
{
    const struct {
        uint64_t nBytes;
        const char16_t* pszText;
    } kCases[] = {
        {0, u"0 bytes"},
        {1, u"1 byte"},
        {999, u"999 bytes"},
        {1000, u"1.0 kB (1,000 bytes)"},
        {1384305, u"1.4 MB (1,384,305 bytes)"},
        {999949, u"999.9 kB (999,949 bytes)"},
        {999950, u"1.0 MB (999,950 bytes)"},
        {737280000, u"737.3 MB (737,280,000 bytes)"},
        {25025314816, u"25.0 GB (25,025,314,816 bytes)"},
        {UINT64_MAX, u"18.4 EB (18,446,744,073,709,551,615 bytes)"},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(FormatSize(c.nBytes), c.pszText) << c.nBytes;
}

}  // namespace
