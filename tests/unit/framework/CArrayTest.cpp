// The framework's list of plain values: growth, adding one of its own
// elements, taking them back, and running out of memory.
#include "CArray.h"
#include "native/AddressSpace.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <vector>

namespace {

std::vector<INT_PTR> ToVector(const CArray<INT_PTR>& a)
{
    std::vector<INT_PTR> v;
    for (INT_PTR i = 0; i < a.GetSize(); ++i)
        v.push_back(a[i]);
    return v;
}

TEST(CArray, AddsItsOwnElementsAndGivesThemBackAtEverySize)
{
    // The sizes pass several growth steps, where the elements move.
    for (INT_PTR nSize = 1; nSize <= 20; ++nSize) {
        CArray<INT_PTR> a;
        std::vector<INT_PTR> expected;
        for (INT_PTR i = 0; i < nSize; ++i) {
            ASSERT_EQ(a.Add(1000 + i), i);
            expected.push_back(1000 + i);
        }
        EXPECT_EQ(a.Add(a[0]), nSize) << "size " << nSize;
        EXPECT_EQ(a.Add(a[nSize - 1]), nSize + 1) << "size " << nSize;
        expected.push_back(1000);
        expected.push_back(1000 + nSize - 1);
        EXPECT_EQ(ToVector(a), expected) << "size " << nSize;

        std::vector<INT_PTR> taken;
        while (!a.IsEmpty())
            taken.insert(taken.begin(), a.RemoveLast());
        EXPECT_EQ(taken, expected) << "size " << nSize;
    }
}

TEST(CArrayDeathTest, AddEndsTheProcessWhenMemoryRunsOut)
{
    // Two million values take 16 MiB; the headroom is less.
    auto FillPastTheMemory = [] {
        CArray<INT_PTR> a;
        for (INT_PTR i = 0; i < 2 * 1000 * 1000; ++i)
            a.Add(i);
        return false;
    };
    EXPECT_EXIT(RunWithHeadroom(8 * 1024 * 1024, FillPastTheMemory), testing::KilledBySignal(SIGABRT), "");
}

}  // namespace
