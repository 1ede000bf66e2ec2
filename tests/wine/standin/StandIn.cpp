// Stand-in for every outside program the system starts: the PDF readers, the
// presentation viewer and its installer, and the programs associated with
// document types. The tests copy it under each of those names.
//
// With PAGEMERE_STANDIN_LOG set to a file, it appends one JSON line to that
// file describing how it was started, and ends. Without it (a disc that a
// person opens by hand) it shows what it was asked to open in a message box.
//
// Knobs, read from the environment. Each value is either a plain value for
// every stand-in, or a list "Name.exe=value;Other.exe=value" of values for
// the stand-ins of those file names (case-insensitive), where a plain entry
// in the list applies to all the others:
//   PAGEMERE_STANDIN_EXIT_CODE     the exit code (decimal), default 0
//   PAGEMERE_STANDIN_DELAY_MS      a pause before the record is written and
//                                  the program ends, default none
//   PAGEMERE_STANDIN_INSTALL_DIR   acts as the presentation viewer's installer:
//                                  creates mso.dll and PPTVIEW.EXE in that
//                                  folder and records them in the 32-bit view
//                                  of the Office 14.0 keys under HKLM
#include "JsonWriter.h"
#include "WinText.h"

#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>

#include <string>
#include <vector>

namespace {

// The value of a knob for the stand-in named strProgram; empty when none.
std::wstring GetKnob(const wchar_t* pszName, const std::wstring& strProgram)
{
    std::wstring strList = GetEnvironmentText(pszName);
    std::wstring strForAll;
    size_t iStart = 0;
    while (iStart <= strList.size()) {
        size_t iEnd = strList.find(L';', iStart);
        if (iEnd == std::wstring::npos)
            iEnd = strList.size();
        std::wstring strEntry = strList.substr(iStart, iEnd - iStart);
        size_t iEquals = strEntry.find(L'=');
        if (iEquals == std::wstring::npos) {
            if (strForAll.empty())
                strForAll = strEntry;
        } else if (_wcsicmp(strEntry.substr(0, iEquals).c_str(), strProgram.c_str()) == 0) {
            return strEntry.substr(iEquals + 1);
        }
        iStart = iEnd + 1;
    }
    return strForAll;
}

std::vector<std::wstring> SplitCommandLine(const wchar_t* pszCommandLine)
{
    std::vector<std::wstring> astrArgs;
    int nArgs = 0;
    LPWSTR* apszArgs = CommandLineToArgvW(pszCommandLine, &nArgs);
    if (apszArgs == nullptr)
        return astrArgs;
    for (int i = 0; i < nArgs; ++i)
        astrArgs.push_back(apszArgs[i]);
    LocalFree(apszArgs);
    return astrArgs;
}

// The Foxit-based viewer's language value, if it is there.
bool ReadLanguageId(std::wstring& strValue, DWORD& dwType)
{
    wchar_t szValue[256] = {};
    DWORD cbValue = sizeof(szValue) - sizeof(wchar_t);
    if (RegGetValueW(HKEY_CURRENT_USER, L"Software\\Foxit Software\\KVPDF Viewer\\LANGUAGE", L"langid",
                     RRF_RT_ANY | RRF_NOEXPAND, &dwType, szValue, &cbValue) != ERROR_SUCCESS)
        return false;
    strValue = szValue;
    return true;
}

bool CreateEmptyFile(const std::wstring& strPath)
{
    HANDLE hFile = CreateFileW(strPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFile == INVALID_HANDLE_VALUE)
        return false;
    CloseHandle(hFile);
    return true;
}

void SetOfficeValue(const wchar_t* pszKey, const wchar_t* pszName, const std::wstring& strValue)
{
    HKEY hKey = nullptr;
    if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, pszKey, 0, nullptr, 0, KEY_SET_VALUE | KEY_WOW64_32KEY, nullptr, &hKey,
                        nullptr) != ERROR_SUCCESS)
        return;
    RegSetValueExW(hKey, pszName, 0, REG_SZ, reinterpret_cast<const BYTE*>(strValue.c_str()),
                   DWORD((strValue.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(hKey);
}

// What the presentation viewer's installer leaves behind that the detection
// of an installed viewer looks at.
void InstallViewer(const std::wstring& strDir)
{
    SHCreateDirectoryExW(nullptr, strDir.c_str(), nullptr);
    std::wstring strRoot = strDir;
    if (strRoot.back() != L'\\')
        strRoot += L'\\';
    CreateEmptyFile(strRoot + L"mso.dll");
    CreateEmptyFile(strRoot + L"PPTVIEW.EXE");
    SetOfficeValue(L"SOFTWARE\\Microsoft\\Office\\14.0\\Common\\FilesPaths", L"mso.dll", strRoot + L"mso.dll");
    SetOfficeValue(L"SOFTWARE\\Microsoft\\Office\\14.0\\Common\\InstallRoot", L"Path", strRoot);
}

// Appends one line in a single write, under a machine-wide lock, so that
// stand-ins that end at the same moment do not mix their records.
void AppendLine(const std::wstring& strLogPath, const std::string& strLine)
{
    HANDLE hMutex = CreateMutexW(nullptr, FALSE, L"Local\\PagemereStandInLog");
    if (hMutex != nullptr)
        WaitForSingleObject(hMutex, 10000);
    HANDLE hFile = CreateFileW(strLogPath.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                               OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFile != INVALID_HANDLE_VALUE) {
        DWORD cbWritten = 0;
        WriteFile(hFile, strLine.data(), DWORD(strLine.size()), &cbWritten, nullptr);
        CloseHandle(hFile);
    }
    if (hMutex != nullptr) {
        ReleaseMutex(hMutex);
        CloseHandle(hMutex);
    }
}

void ShowRequest(const std::wstring& strProgram, const wchar_t* pszCommandLine, const std::wstring& strDir)
{
    std::wstring strText = L"Program: " + strProgram + L"\n\nCommand line:\n" + pszCommandLine
                         + L"\n\nWorking directory:\n" + strDir;
    MessageBoxW(nullptr, strText.c_str(), (L"Stand-in for " + strProgram).c_str(), MB_OK | MB_ICONINFORMATION);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int)
{
    unsigned long long nStart = GetMicroseconds();
    std::wstring strProgram = GetPathFileName(GetOwnProgramPath());
    const wchar_t* pszCommandLine = GetCommandLineW();
    std::wstring strDir = GetCurrentDirectoryText();
    DWORD dwExitCode = wcstoul(GetKnob(L"PAGEMERE_STANDIN_EXIT_CODE", strProgram).c_str(), nullptr, 10);

    std::wstring strInstallDir = GetKnob(L"PAGEMERE_STANDIN_INSTALL_DIR", strProgram);
    if (!strInstallDir.empty())
        InstallViewer(strInstallDir);

    std::wstring strLogPath = GetEnvironmentText(L"PAGEMERE_STANDIN_LOG");
    if (strLogPath.empty()) {
        ShowRequest(strProgram, pszCommandLine, strDir);
        return int(dwExitCode);
    }

    DWORD dwDelay = wcstoul(GetKnob(L"PAGEMERE_STANDIN_DELAY_MS", strProgram).c_str(), nullptr, 10);
    if (dwDelay > 0)
        Sleep(dwDelay);

    CJsonObject record;
    record.Add("program", strProgram)
        .Add("pid", GetCurrentProcessId())
        .Add("command_line", std::wstring(pszCommandLine))
        .Add("cwd", strDir)
        .Add("argv", SplitCommandLine(pszCommandLine));
    std::wstring strLangId;
    DWORD dwLangIdType = 0;
    if (ReadLanguageId(strLangId, dwLangIdType))
        record.Add("langid", strLangId).Add("langid_type", dwLangIdType);
    else
        record.AddNull("langid").AddNull("langid_type");
    record.Add("exit_code", dwExitCode).Add("start_us", nStart).Add("end_us", GetMicroseconds());
    AppendLine(strLogPath, record.Text() + "\n");
    return int(dwExitCode);
}
