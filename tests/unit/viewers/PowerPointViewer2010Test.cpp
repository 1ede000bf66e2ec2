// The presentation viewer 2010: when it counts as installed, and how opening
// runs the installer first when it is not.
#include "viewers/PresentationViewers.h"
#include "ViewerTesting.h"

#include <vector>

namespace {

class PowerPointViewer2010 : public RecordingTest {};

TEST_F(PowerPointViewer2010, Detection)
{
    const char16_t* const kNoValue = nullptr;
    const struct {
        const char* pszName;
        const char16_t* pszMsoDll;       // the value "mso.dll", or none
        const char16_t* pszInstallRoot;  // the value "Path", or none
        std::vector<const char16_t*> existing;
        bool bInstalled;
        std::vector<const char16_t*> fileTests;
    } aCases[] = {
        {"both values, both files", kMsoDll, kInstallRoot, {kMsoDll, kInstalledViewer}, true,
         {kMsoDll, kInstalledViewer}},
        {"no install root value", kMsoDll, kNoValue, {kMsoDll, kInstalledViewer}, false, {kMsoDll}},
        {"no library value", kNoValue, kInstallRoot, {kMsoDll, kInstalledViewer}, false, {kInstalledViewer}},
        {"no values", kNoValue, kNoValue, {kMsoDll, kInstalledViewer}, false, {}},
        {"library file missing", kMsoDll, kInstallRoot, {kInstalledViewer}, false, {kMsoDll, kInstalledViewer}},
        {"viewer file missing", kMsoDll, kInstallRoot, {kMsoDll}, false, {kMsoDll, kInstalledViewer}},
        {"empty install root", kMsoDll, u"", {kMsoDll, kInstalledViewer, u"PPTVIEW.EXE"}, false, {kMsoDll}},
        {"empty library value", u"", kInstallRoot, {kMsoDll, kInstalledViewer}, false, {kInstalledViewer}},
        {"install root with forward slashes", kMsoDll, u"C:/Program Files/Microsoft Office/Office14/",
         {kMsoDll, kInstalledViewer}, true, {kMsoDll, kInstalledViewer}},
        {"install root without trailing backslash", kMsoDll, u"C:\\Program Files\\Microsoft Office\\Office14",
         {kMsoDll, kInstalledViewer}, true, {kMsoDll, kInstalledViewer}},
        {"install root with trailing forward slash", kMsoDll, u"C:\\Program Files\\Microsoft Office\\Office14/",
         {kMsoDll, kInstalledViewer}, true, {kMsoDll, kInstalledViewer}},
        {"install root at a drive's root", kMsoDll, u"D:", {kMsoDll, u"D:\\PPTVIEW.EXE"}, true,
         {kMsoDll, u"D:\\PPTVIEW.EXE"}},
        {"library path tested exactly as stored", u"C:/Office14/MSO.DLL", kInstallRoot,
         {u"C:/Office14/MSO.DLL", kInstalledViewer}, true, {u"C:/Office14/MSO.DLL", kInstalledViewer}},
        {"library path not normalised for the test", u"C:/Office14/MSO.DLL", kInstallRoot,
         {u"C:\\Office14\\MSO.DLL", kInstalledViewer}, false, {u"C:/Office14/MSO.DLL", kInstalledViewer}},
    };
    const std::vector<CRegistryValue> expectedReads = {
        {kOfficeKey + CString(u"FilesPaths"), u"mso.dll", CString()},
        {kOfficeKey + CString(u"InstallRoot"), u"Path", CString()},
    };
    for (const auto& c : aCases) {
        ResetRecordingSystem();
        if (c.pszMsoDll != nullptr)
            System().aMachineValues.push_back({kOfficeKey + CString(u"FilesPaths"), u"mso.dll", c.pszMsoDll});
        if (c.pszInstallRoot != nullptr)
            System().aMachineValues.push_back({kOfficeKey + CString(u"InstallRoot"), u"Path", c.pszInstallRoot});
        System().astrExistingPaths.assign(c.existing.begin(), c.existing.end());

        EXPECT_EQ(IsPowerPointViewer2010Installed(), c.bInstalled) << c.pszName;
        EXPECT_EQ(System().astrFileTests, std::vector<CString>(c.fileTests.begin(), c.fileTests.end())) << c.pszName;
        EXPECT_EQ(System().aMachineReads, expectedReads) << c.pszName;
        EXPECT_TRUE(System().aStarts.empty()) << c.pszName;
    }
}

TEST_F(PowerPointViewer2010, OpenInstallsFirstWhenMissing)
{
    const CRecordedStart kInstaller = {u"\"E:\\Menu\\Data\\PowerPointViewer.exe\"", u"/quiet /passive",
                                       u"E:\\Menu\\Data", true};
    const CRecordedStart kViewer = {u"\"E:\\Menu\\Data\\PPTVIEW.EXE\"", u"/S /F \"E:\\Menu\\Data\\Deck.pptx\"",
                                    u"E:\\Menu\\Data", false};
    const struct {
        const char* pszName;
        bool bInstalled;
        std::vector<DWORD> results;  // of the starts, in turn
        DWORD dwExpected;
        std::vector<CRecordedStart> starts;
    } aCases[] = {
        {"installed", true, {0}, 0, {kViewer}},
        {"installed, viewer missing", true, {ERROR_FILE_NOT_FOUND}, ERROR_FILE_NOT_FOUND, {kViewer}},
        {"missing, installer started", false, {0, 0}, 0, {kInstaller, kViewer}},
        {"missing, installer started, viewer missing", false, {0, ERROR_PATH_NOT_FOUND}, ERROR_PATH_NOT_FOUND,
         {kInstaller, kViewer}},
        {"missing, installer not found", false, {ERROR_FILE_NOT_FOUND}, ERROR_FILE_NOT_FOUND, {kInstaller}},
        {"missing, installer refused", false, {ERROR_ACCESS_DENIED}, ERROR_ACCESS_DENIED, {kInstaller}},
    };
    for (const auto& c : aCases) {
        ResetRecordingSystem();
        System().strModulePath = u"E:\\Menu\\Pagemere.exe";
        if (c.bInstalled)
            SetPowerPointViewer2010Installed(System());
        System().adwStartResults = c.results;

        CPowerPoint2010Viewer viewer;
        EXPECT_EQ(viewer.Open(u"Deck.pptx"), c.dwExpected) << c.pszName;
        EXPECT_EQ(System().aStarts, c.starts) << c.pszName;
        // Once the installer has run, the installation is not looked at again.
        const std::vector<std::string>& calls = System().astrCalls;
        for (size_t i = calls.size() - System().aStarts.size(); i < calls.size(); ++i)
            EXPECT_EQ(calls[i].compare(0, 10, "LaunchFile"), 0) << c.pszName << ": " << calls[i] << " after a start";
    }
}

TEST_F(PowerPointViewer2010, InstallationIsLookedForAtEveryOpen)
{
    System().strModulePath = u"E:\\Menu\\Pagemere.exe";
    CPowerPoint2010Viewer viewer;
    viewer.Open(u"Deck.pptx");
    ASSERT_EQ(System().aStarts.size(), 2u);
    EXPECT_TRUE(System().aStarts[0].bWait);

    // What the installer left is found by the next opening.
    SetPowerPointViewer2010Installed(System());
    System().aStarts.clear();
    viewer.Open(u"Deck.pptx");
    ASSERT_EQ(System().aStarts.size(), 1u);
    EXPECT_EQ(System().aStarts[0].strFile, CString(u"\"E:\\Menu\\Data\\PPTVIEW.EXE\""));
}

}  // namespace
