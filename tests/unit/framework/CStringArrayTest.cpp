// The framework's list of strings: growth, adding one of its own elements,
// sizes it refuses, and running out of memory.
#include "TestText.h"
#include "native/AddressSpace.h"

#include <gtest/gtest.h>

#include <functional>
#include <signal.h>
#include <stdint.h>
#include <string>
#include <vector>

namespace {

// Elements long enough to live on the heap, so that a stale one is noticed.
CString MakeElement(INT_PTR i)
{
    CString str(u"element ");
    for (char ch : std::to_string(i))
        str += char16_t(ch);
    return str;
}

void Fill(CStringArray& astr, std::vector<CString>& expected, INT_PTR nSize)
{
    for (INT_PTR i = 0; i < nSize; ++i) {
        ASSERT_EQ(astr.Add(MakeElement(i)), i);
        expected.push_back(MakeElement(i));
    }
}

TEST(CStringArray, AddsItsOwnElementsAtEverySize)
{
    const struct {
        const char* pszName;
        INT_PTR (*pfnIndex)(INT_PTR nSize);
    } aCases[] = {
        {"the first element", [](INT_PTR) { return INT_PTR(0); }},
        {"the last element", [](INT_PTR nSize) { return nSize - 1; }},
    };
    // The sizes pass several growth steps, where the elements move.
    for (INT_PTR nSize = 1; nSize <= 20; ++nSize) {
        for (const auto& c : aCases) {
            CStringArray astr;
            std::vector<CString> expected;
            Fill(astr, expected, nSize);
            INT_PTR iElement = c.pfnIndex(nSize);
            expected.push_back(MakeElement(iElement));
            EXPECT_EQ(astr.Add(astr[iElement]), nSize) << c.pszName << " of " << nSize;
            EXPECT_EQ(ToVector(astr), expected) << c.pszName << " of " << nSize;
        }
    }
}

TEST(CStringArray, SetSizeKeepsTheFirstElementsOrRefuses)
{
    const INT_PTR kTooManyForMemory = INT_PTR(SIZE_MAX / sizeof(CString)) + 1;
    const struct {
        INT_PTR nSize;
        INT_PTR nNewSize;
        bool bResized;
    } aCases[] = {
        {3, 0, true},  {3, 2, true},  {3, 3, true},   {3, 4, true},           {3, 20, true},
        {0, 5, true},  {0, 0, true},  {3, -1, false}, {3, kTooManyForMemory, false}, {3, INTPTR_MAX, false},
    };
    for (const auto& c : aCases) {
        CStringArray astr;
        std::vector<CString> expected;
        Fill(astr, expected, c.nSize);
        if (c.bResized)
            expected.resize(size_t(c.nNewSize));
        EXPECT_EQ(astr.SetSize(c.nNewSize), c.bResized) << c.nSize << " to " << c.nNewSize;
        EXPECT_EQ(ToVector(astr), expected) << c.nSize << " to " << c.nNewSize;
    }
}

TEST(CStringArrayDeathTest, RunningOutOfMemory)
{
    // A million elements take 16 MiB; the headroom is less.
    const size_t kHeadroom = 8 * 1024 * 1024;
    const INT_PTR kMillion = 1000 * 1000;
    const struct {
        const char* pszName;
        std::function<bool()> fnCheck;  // true when the array is as it was
        std::function<bool(int)> exit;
    } aCases[] = {
        {"SetSize fails and keeps the elements",
         [&] {
             CStringArray astr;
             astr.Add(u"old");
             return !astr.SetSize(kMillion) && ToVector(astr) == std::vector<CString>{u"old"};
         },
         testing::ExitedWithCode(0)},
        {"Add ends the process",
         [&] {
             CStringArray astr;
             for (INT_PTR i = 0; i < kMillion; ++i)
                 astr.Add(CString());
             return false;
         },
         testing::KilledBySignal(SIGABRT)},
    };
    for (const auto& c : aCases)
        EXPECT_EXIT(RunWithHeadroom(kHeadroom, c.fnCheck), c.exit, "") << c.pszName;
}

}  // namespace
