#pragma once
// What the viewer tests share: a fixture that starts every test from an
// empty recording system, the printing and comparing of its records, and
// text templates in which <dir> and <lang> stand for the module directory and
// the language token.
#include "RecordingSystem.h"
#include "TestText.h"
#include "viewers/Viewer.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

class RecordingTest : public ::testing::Test {
protected:
    void SetUp() override { ResetRecordingSystem(); }
    CRecordingSystem& System() { return GetRecordingSystem(); }
};

// Opens the document with a new viewer of the class, as opening a document does.
template <class TViewer>
DWORD OpenWith(CString strDocument)
{
    TViewer viewer;
    return viewer.Open(strDocument);
}

inline bool operator==(const CRecordedStart& a, const CRecordedStart& b)
{
    return a.strFile == b.strFile && a.strParameters == b.strParameters && a.strDirectory == b.strDirectory &&
           a.bWait == b.bWait;
}

inline void PrintTo(const CRecordedStart& start, std::ostream* os)
{
    *os << "{file " << DescribeText(start.strFile.GetString(), start.strFile.GetLength()) << ", parameters "
        << DescribeText(start.strParameters.GetString(), start.strParameters.GetLength()) << ", directory "
        << DescribeText(start.strDirectory.GetString(), start.strDirectory.GetLength())
        << (start.bWait ? ", waited for}" : ", not waited for}");
}

inline bool operator==(const CRegistryValue& a, const CRegistryValue& b)
{
    return a.strKey == b.strKey && a.strValueName == b.strValueName && a.strText == b.strText;
}

inline void PrintTo(const CRegistryValue& value, std::ostream* os)
{
    *os << "{" << DescribeText(value.strKey.GetString(), value.strKey.GetLength()) << ", "
        << DescribeText(value.strValueName.GetString(), value.strValueName.GetLength()) << ", "
        << DescribeText(value.strText.GetString(), value.strText.GetLength()) << "}";
}

inline std::string Describe(const CString& str)
{
    return DescribeText(str.GetString(), str.GetLength());
}

// The template with every <dir> and <lang> replaced.
inline CString Expand(const char16_t* pszTemplate, const CString& strDir, const CString& strLanguage = CString())
{
    std::u16string s(pszTemplate);
    const std::pair<std::u16string, std::u16string> aReplacements[] = {
        {u"<dir>", std::u16string(strDir.GetString(), strDir.GetLength())},
        {u"<lang>", std::u16string(strLanguage.GetString(), strLanguage.GetLength())},
    };
    for (const auto& r : aReplacements) {
        for (size_t i = s.find(r.first); i != std::u16string::npos; i = s.find(r.first, i + r.second.size()))
            s.replace(i, r.first.size(), r.second);
    }
    return CString(s.c_str(), int(s.size()));
}

// The places a program may run from: a folder, and the root of a drive.
struct CModuleSetting {
    const char16_t* pszModulePath;
    const char16_t* pszDir;
};
const CModuleSetting kModuleSettings[] = {
    {u"E:\\Menu\\Pagemere.exe", u"E:\\Menu"},
    {u"E:\\Pagemere.exe", u"E:"},
};

// Office 14.0 as the presentation viewer 2010's installation leaves it.
const char16_t kOfficeKey[] = u"SOFTWARE\\Microsoft\\Office\\14.0\\Common\\";
const char16_t kMsoDll[] = u"C:\\Program Files\\Common Files\\Microsoft Shared\\OFFICE14\\MSO.DLL";
const char16_t kInstallRoot[] = u"C:\\Program Files\\Microsoft Office\\Office14\\";
const char16_t kInstalledViewer[] = u"C:\\Program Files\\Microsoft Office\\Office14\\PPTVIEW.EXE";

inline void SetPowerPointViewer2010Installed(CRecordingSystem& system)
{
    system.aMachineValues.push_back({kOfficeKey + CString(u"FilesPaths"), u"mso.dll", kMsoDll});
    system.aMachineValues.push_back({kOfficeKey + CString(u"InstallRoot"), u"Path", kInstallRoot});
    system.astrExistingPaths.push_back(kMsoDll);
    system.astrExistingPaths.push_back(kInstalledViewer);
}
