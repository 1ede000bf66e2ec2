// The start of each program (RestrictDllSearch, LoadSystemDlls) as Windows
// XP, Vista and 7 without the update that brings SetDefaultDllDirectories
// have it, where the program's folder stays first in the search for a DLL
// loaded by name. The build puts copies of a stand-in DLL beside this
// program under a name of SystemDlls.txt and under a name that is not on it;
// the test runs with Wine told to prefer them to its own, as Windows takes a
// DLL from a program's folder first. Loaded by name afterwards, the listed
// one is the system's copy, the other the planted one: the row that shows
// what the list guards against.
#include "win32/DllSearch.h"
#include "win32/SystemDlls.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace {

// The folder of a module's file (or of the program's, hModule null), without
// a final backslash; empty when it cannot be told.
std::wstring GetModuleFolder(HMODULE hModule)
{
    WCHAR szPath[MAX_PATH];
    DWORD nPath = GetModuleFileNameW(hModule, szPath, MAX_PATH);
    if (nPath == 0 || nPath >= MAX_PATH)
        return std::wstring();
    std::wstring strPath(szPath, nPath);
    return strPath.substr(0, strPath.find_last_of(L'\\'));
}

bool SameFolder(const std::wstring& strA, const std::wstring& strB)
{
    return !strA.empty() && lstrcmpiW(strA.c_str(), strB.c_str()) == 0;
}

TEST(DllSearch, AsOnXpOnlyListedNamesComeFromTheSystem)
{
    const struct {
        const wchar_t* pszName;
        bool bListed;
    } aCases[] = {
        {PLANTED_LISTED_DLL, true},
        {PLANTED_UNLISTED_DLL, false},
    };
    const std::wstring strProgram = GetModuleFolder(nullptr);
    // The stand-in leaves "<its path>.loaded" beside itself when it is
    // loaded; none is left from a run before.
    for (const auto& c : aCases)
        DeleteFileW((strProgram + L"\\" + c.pszName + L".loaded").c_str());

    RestrictDllSearch(nullptr);
    LoadSystemDlls();

    WCHAR szSystem[MAX_PATH];
    UINT nSystem = GetSystemDirectoryW(szSystem, MAX_PATH);
    ASSERT_TRUE(nSystem > 0 && nSystem < MAX_PATH);
    const std::wstring strSystem(szSystem, nSystem);
    for (const auto& c : aCases) {
        const std::wstring strPlanted = strProgram + L"\\" + c.pszName;
        ASSERT_NE(GetFileAttributesW(strPlanted.c_str()), INVALID_FILE_ATTRIBUTES) << "not planted: " << c.pszName;
        HMODULE hModule = LoadLibraryW(c.pszName);
        ASSERT_NE(hModule, nullptr) << c.pszName;
        const std::wstring strLoaded = GetModuleFolder(hModule);
        EXPECT_TRUE(SameFolder(strLoaded, c.bListed ? strSystem : strProgram))
            << c.pszName << " loaded from " << strLoaded;
        FreeLibrary(hModule);
        // Only the planted copy of the name that is not listed was ever loaded.
        const std::wstring strMarker = strPlanted + L".loaded";
        EXPECT_EQ(DeleteFileW(strMarker.c_str()) != 0, !c.bListed) << c.pszName;
    }
}

}  // namespace
