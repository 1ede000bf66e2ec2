// The scan of a disc folder through the disc-access seam, answered here by
// a stand-in disc whose folders can fail to list: a folder that cannot be
// listed is a finding, never an empty folder.
#include "disc/DiscAccess.h"
#include "disc/ScanDisc.h"
#include "findings/DiscCheck.h"
#include "ProgramImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

using namespace program_images;

namespace {

// A folder of the stand-in disc: its entries (a name ending in "\" is a
// folder), then the error its listing ends with, or 0.
struct CStandInFolder {
    std::vector<std::u16string> astrEntries;
    DWORD dwError;
};

// The stand-in disc, by the folders' paths as JoinPath makes them below "D:".
const std::map<std::u16string, CStandInFolder>* g_pFolders = nullptr;

}  // namespace

CString JoinPath(const CString& strFolder, const CString& strName)
{
    return strFolder + u"\\" + strName;
}

DWORD ListFolder(const CString& strPath, CFolderVisitor& visitor)
{
    auto it = g_pFolders->find(strPath.GetString());
    if (it == g_pFolders->end())
        return 3;  // ERROR_PATH_NOT_FOUND
    for (const std::u16string& strEntry : it->second.astrEntries) {
        bool bFolder = strEntry.back() == u'\\';
        visitor.OnEntry(CString(strEntry.data(), int(strEntry.size()) - (bFolder ? 1 : 0)), bFolder, 0, false);
    }
    return it->second.dwError;
}

CString DescribeSystemError(DWORD dwError)
{
    return dwError == 5 ? u"Access is denied, error 5" : u"The network name is no longer available, error 64";
}

namespace {

// Every file at the disc's top is a GUI program.
class CProgramFiles : public CDiscFiles {
public:
    DWORD ReadPart(const CDiscNode* pFile, uint64_t nOffset, BYTE* pBuffer, size_t nBytes, size_t& nRead,
                   uint64_t& nFileSize) override
    {
        return CImageFile(MakeProgramImage(false, kGui, true), true)
            .ReadPart(pFile, nOffset, pBuffer, nBytes, nRead, nFileSize);
    }
};

std::string ToAscii(const std::u16string& str)
{
    return std::string(str.begin(), str.end());  // the stand-in disc's names are ASCII
}

// The folder-unreadable and document-missing findings of a check of the
// stand-in disc, as "code@entry", the first with what its message says of
// the folder: its name and the reason.
std::vector<std::string> CheckStandInDisc(const std::map<std::u16string, CStandInFolder>& folders,
                                          const std::string& strSettings)
{
    g_pFolders = &folders;
    CDiscTree disc;
    EXPECT_EQ(ScanDisc(u"D:", disc), 0u);
    CDiscReport report;
    CProgramFiles files;
    CCheckInput input(disc, files, u"Pagemere.exe");
    input.state = kSettingsRead;
    input.pSettingsBytes = reinterpret_cast<const BYTE*>(strSettings.data());
    input.nSettingsBytes = strSettings.size();
    CheckDisc(input, report);
    std::vector<std::string> astrFound;
    for (INT_PTR i = 0; i < report.findings.GetSize(); ++i) {
        const CFinding& finding = report.findings[i];
        std::string strCode = ToAscii(finding.pszCode);
        if (strCode != "folder-unreadable" && strCode != "document-missing")
            continue;
        std::string strFound = strCode + "@" + std::to_string(finding.iEntry);
        if (strCode == "folder-unreadable") {
            EXPECT_EQ(finding.severity, kError);
            std::u16string strMessage = finding.strMessage.GetString();
            size_t iQuote = strMessage.find(u'"');
            size_t iEnd = strMessage.find(u')');
            strFound += " " + ToAscii(iEnd != std::u16string::npos ? strMessage.substr(iQuote, iEnd + 1 - iQuote)
                                                                   : strMessage);
        }
        astrFound.push_back(strFound);
    }
    std::sort(astrFound.begin(), astrFound.end());
    return astrFound;
}

TEST(ScanDisc, FoldersThatCannotBeListed)
{
    const std::map<std::u16string, CStandInFolder> kDisc = {
        {u"D:", {{u"Pagemere.exe", u"Viewer\\", u"Data\\"}, 0}},
        {u"D:\\Viewer", {{u"KorvaneReader.exe"}, 0}},
        {u"D:\\Data", {{u"a.pdf", u"Locked\\", u"Part\\", u"G\\"}, 0}},
        {u"D:\\Data\\Locked", {{}, 5}},
        // A listing that breaks off keeps what it handed over, folders included.
        {u"D:\\Data\\Part", {{u"c.pdf", u"Deeper\\"}, 64}},
        {u"D:\\Data\\Part\\Deeper", {{u"d.pdf"}, 0}},
        {u"D:\\Data\\G", {{u"H\\"}, 0}},
        {u"D:\\Data\\G\\H", {{}, 5}},
    };
    const std::string kLocked = " \"Data\\Locked\" cannot be listed (Access is denied, error 5)";
    const std::string kPart = " \"Data\\Part\" cannot be listed (The network name is no longer available, error 64)";
    const std::string kDeep = " \"Data\\G\\H\" cannot be listed (Access is denied, error 5)";
    const struct {
        const char* pszName;
        std::string strSettings;
        std::vector<std::string> astrExpected;
    } kCases[] = {
        {"what was listed is found", "en;pdf;a.pdf;Part\\c.pdf;Part\\Deeper\\d.pdf",
         {"folder-unreadable@0" + kDeep, "folder-unreadable@0" + kLocked, "folder-unreadable@2" + kPart}},
        {"a document in a folder that cannot be listed", "en;pdf;a.pdf;Locked\\b.pdf",
         {"document-missing@2", "folder-unreadable@0" + kDeep, "folder-unreadable@0" + kLocked,
          "folder-unreadable@0" + kPart}},
    };
    for (const auto& c : kCases) {
        std::vector<std::string> astrExpected = c.astrExpected;
        std::sort(astrExpected.begin(), astrExpected.end());
        EXPECT_EQ(CheckStandInDisc(kDisc, c.strSettings), astrExpected) << c.pszName;
    }
}

// The disc folder itself: its error ends the scan.
TEST(ScanDisc, DiscFolderThatCannotBeListed)
{
    const std::map<std::u16string, CStandInFolder> kDisc = {{u"D:", {{u"Pagemere.exe"}, 5}}};
    g_pFolders = &kDisc;
    CDiscTree disc;
    EXPECT_EQ(ScanDisc(u"D:", disc), 5u);
}

// The names of the folder's children in the tree's order, a folder's
// ending in "\".
std::vector<std::string> ListChildren(const CDiscNode* pFolder)
{
    std::vector<std::string> astrNames;
    for (INT_PTR i = 0; i < pFolder->aChildren.GetSize(); ++i)
        astrNames.push_back(ToAscii(pFolder->aChildren[i]->strName.GetString()) +
                            (pFolder->aChildren[i]->bFolder ? "\\" : ""));
    return astrNames;
}

// After a command wrote at the disc's top, the top's files are listed
// again: written ones are found by name, removed ones are gone, and the
// folders keep what the first scan read. A listing that fails, even after
// handing over names, leaves the tree as it was.
TEST(ScanDisc, TopListedAgain)
{
    std::map<std::u16string, CStandInFolder> disc = {
        {u"D:", {{u"Pagemere.exe", u"Data\\", u"Old page.html"}, 0}},
        {u"D:\\Data", {{u"a.pdf"}, 0}},
    };
    g_pFolders = &disc;
    CDiscTree tree;
    ASSERT_EQ(ScanDisc(u"D:", tree), 0u);
    disc = {
        {u"D:", {{u"Pagemere.exe", u"Data\\", u"Pagemere.ini", u"autorun.INF"}, 0}},
        {u"D:\\Data", {{u"a.pdf", u"b.pdf"}, 0}},
    };
    ASSERT_EQ(RescanDiscTop(u"D:", tree), 0u);
    const std::vector<std::string> kTop = {"autorun.INF", "Data\\", "Pagemere.exe", "Pagemere.ini"};
    EXPECT_EQ(ListChildren(tree.GetRoot()), kTop);
    EXPECT_NE(tree.FindChild(tree.GetRoot(), u"AUTORUN.inf"), nullptr);
    EXPECT_EQ(ListChildren(tree.FindChild(tree.GetRoot(), u"Data")), std::vector<std::string>{"a.pdf"});

    disc = {{u"D:", {{u"Pagemere.exe"}, 64}}};
    EXPECT_EQ(RescanDiscTop(u"D:", tree), 64u);
    EXPECT_EQ(ListChildren(tree.GetRoot()), kTop);
}

}  // namespace
