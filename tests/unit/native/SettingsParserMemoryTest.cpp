// Parsing when the memory for the text, the list or one entry cannot be had:
// the parser reports it and leaves every output as it was.
#include "AddressSpace.h"
#include "settings/SettingsParser.h"

#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>
#include <string>

namespace {

const size_t kMiB = 1024 * 1024;

struct MemoryCase {
    const char* pszName;
    std::string strBytes;
    size_t nHeadroom;  // enough for every allocation before the one that is meant to fail
};

// Runs in a death-test child: exits with 0 when the parser failed cleanly.
[[noreturn]] void ParseWithLimitedMemory(const MemoryCase& c)
{
    if (!LimitAddressSpace(c.nHeadroom)) {
        fprintf(stderr, "cannot limit the address space\n");
        _Exit(3);
    }
    CString strLanguage(u"old");
    CString strViewerType(u"old");
    CStringArray astrDocuments;
    astrDocuments.Add(u"old.pdf");
    bool bParsed = ParseSettings(reinterpret_cast<const BYTE*>(c.strBytes.data()), c.strBytes.size(), strLanguage,
                                 strViewerType, astrDocuments);
    if (bParsed) {
        fprintf(stderr, "parsed although memory ran out\n");
        _Exit(1);
    }
    bool bUnchanged = strLanguage == u"old" && strViewerType == u"old" && astrDocuments.GetSize() == 1 &&
                      astrDocuments[0] == u"old.pdf";
    _Exit(bUnchanged ? 0 : 2);
}

TEST(ParseSettingsDeathTest, FailsWithoutChangingTheOutputsWhenMemoryRunsOut)
{
    const MemoryCase aCases[] = {
        // The text needs 128 MiB as UTF-16.
        {"converting the text", std::string(64 * kMiB, 'a'), 64 * kMiB},
        // The text needs 32 MiB, the list of 8 million entries 128 MiB.
        {"making the list of entries", [] {
             std::string s;
             for (int i = 0; i < 8 * 1024 * 1024; ++i)
                 s += "a;";
             return s;
         }(),
         64 * kMiB},
        // The text needs 64 MiB, and as much again for the one long entry.
        {"copying one entry", "ru;pdf;" + std::string(32 * kMiB, 'a'), 96 * kMiB},
    };
    for (const MemoryCase& c : aCases)
        EXPECT_EXIT(ParseWithLimitedMemory(c), testing::ExitedWithCode(0), "") << c.pszName;
}

}  // namespace
