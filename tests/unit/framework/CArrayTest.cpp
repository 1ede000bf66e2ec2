// The framework's list of plain values: growth, adding one of its own
// elements, taking them back, sorting, and running out of memory.
#include "CArray.h"
#include "native/AddressSpace.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// The sort against the standard library's, on orders that trip heap sorts
// up: none, one, runs of equal values, sorted both ways, and a scramble.
TEST(CArray, SortsAsTheStandardLibraryDoes)
{
    std::vector<std::vector<INT_PTR>> aInputs = {{}, {7}, {2, 1}, {3, 3, 3}, {1, 2, 3, 4, 5}, {5, 4, 3, 2, 1, 0}};
    std::vector<INT_PTR> aScramble;
    for (INT_PTR i = 0; i < 1000; ++i)
        aScramble.push_back((i * 7919) % 613);
    aInputs.push_back(aScramble);
    for (const std::vector<INT_PTR>& aInput : aInputs) {
        CArray<INT_PTR> a;
        for (INT_PTR n : aInput)
            a.Add(n);
        a.Sort([](INT_PTR n1, INT_PTR n2) { return n1 < n2; });
        std::vector<INT_PTR> aExpected = aInput;
        std::sort(aExpected.begin(), aExpected.end());
        EXPECT_EQ(ToVector(a), aExpected) << aInput.size() << " values";
    }
    // Items wider than a pointer move whole, and the comparison sees them.
    struct CPair {
        int nKey;
        double dValue;
    };
    CArray<CPair> aPairs;
    for (int i = 0; i < 5; ++i)
        aPairs.Add(CPair{(i * 3) % 5, i + 0.5});
    aPairs.Sort([](const CPair& pair1, const CPair& pair2) { return pair1.nKey > pair2.nKey; });
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(aPairs[i].nKey, 4 - i);
        EXPECT_EQ(aPairs[i].dValue, (((4 - i) * 2) % 5) + 0.5);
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
