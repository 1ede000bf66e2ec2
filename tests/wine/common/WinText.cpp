#include "WinText.h"

#include <vector>

std::wstring GetEnvironmentText(const wchar_t* pszName)
{
    DWORD cch = GetEnvironmentVariableW(pszName, nullptr, 0);
    if (cch == 0)
        return std::wstring();
    std::wstring strValue(cch, L'\0');
    cch = GetEnvironmentVariableW(pszName, &strValue[0], cch);
    strValue.resize(cch);
    return strValue;
}

std::wstring GetOwnProgramPath()
{
    std::vector<wchar_t> buffer(32768);
    DWORD cch = GetModuleFileNameW(nullptr, buffer.data(), DWORD(buffer.size()));
    return std::wstring(buffer.data(), cch);
}

std::wstring GetPathFileName(const std::wstring& strPath)
{
    size_t iSlash = strPath.find_last_of(L"\\/");
    return iSlash == std::wstring::npos ? strPath : strPath.substr(iSlash + 1);
}

std::wstring GetCurrentDirectoryText()
{
    DWORD cch = GetCurrentDirectoryW(0, nullptr);
    std::wstring strDir(cch, L'\0');
    cch = GetCurrentDirectoryW(cch, &strDir[0]);
    strDir.resize(cch);
    return strDir;
}

std::wstring GetWindowTextBounded(HWND hwnd)
{
    std::vector<wchar_t> buffer(8192);
    DWORD_PTR cch = 0;
    // SMTO_NORMAL, not SMTO_ABORTIFHUNG: a program whose start took more
    // than five seconds (the emulated tier on a busy machine) counts as hung
    // from the moment its first window shows until its thread next takes a
    // message, and would answer nothing in that moment.
    if (!SendMessageTimeoutW(hwnd, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()),
                             SMTO_NORMAL, 2000, &cch))
        return std::wstring();
    return std::wstring(buffer.data(), cch);
}

unsigned long long GetMicroseconds()
{
    LARGE_INTEGER frequency, counter;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&counter);
    return (unsigned long long)(counter.QuadPart / frequency.QuadPart) * 1000000ULL
         + (unsigned long long)(counter.QuadPart % frequency.QuadPart) * 1000000ULL / frequency.QuadPart;
}
