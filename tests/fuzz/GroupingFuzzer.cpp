// Settings bytes to tokens to the menu's tree, recorded. For any list of
// document entries: the tree is filled by the rules of a tree filled once;
// every entry becomes exactly one document or folder item, below group
// folders named by the entry's folder names and with the item path those
// names give, so no item lies deeper than its entry reaches; every group
// folder holds an item; and neighbouring group folders below one parent
// differ in name, as a run only ends at a different name. The language token
// serves as the prefix, so that prefixes vary too.
#include "paths/PathHelpers.h"
#include "Require.h"
#include "settings/SettingsParser.h"
#include "ui/DocumentGrouping.h"
#include "ui/RecordingTreeBuilder.h"

#include <algorithm>
#include <map>
#include <stddef.h>
#include <stdint.h>
#include <string>
#include <vector>

// Grouping never asks for the program file; this completes the path helpers' link.
CString GetModulePath()
{
    Require(false, "grouping asks for no program file");
    return CString();
}

namespace {

std::u16string ToU16(const CString& str)
{
    return std::u16string(str.GetString(), str.GetLength());
}

std::u16string WithBackslashes(std::u16string s)
{
    std::replace(s.begin(), s.end(), u'/', u'\\');
    return s;
}

// Adds a name to a path, after a "\" unless the path is empty or ends in one.
void AppendName(std::u16string& strPath, const std::u16string& strName)
{
    if (!strPath.empty() && strPath.back() != u'\\')
        strPath += u'\\';
    strPath += strName;
}

// An openable item as one line: the names of the group folders above it,
// its text, its image and its path, apart by zero units, which no entry holds.
std::u16string DescribeItem(const std::vector<std::u16string>& folders, const std::u16string& strText, int nImage,
                            const std::u16string& strPath)
{
    std::u16string s;
    for (const std::u16string& strFolder : folders)
        s += strFolder + u'\0';
    return s + u'\0' + strText + u'\0' + char16_t(u'0' + nImage) + u'\0' + strPath;
}

// The item that the rules make of an entry.
std::u16string ExpectItem(const std::u16string& strPrefix, std::u16string strEntry)
{
    int nImage = kDocumentImage;
    if (!strEntry.empty() && strEntry.back() == u'\\') {
        strEntry.pop_back();
        nImage = kFolderImage;
    }
    std::vector<std::u16string> folders;
    size_t iSlash;
    while ((iSlash = strEntry.find(u'\\')) != std::u16string::npos) {
        folders.push_back(strEntry.substr(0, iSlash));
        strEntry.erase(0, iSlash + 1);
    }
    std::u16string strPath = WithBackslashes(strPrefix);
    for (const std::u16string& strFolder : folders)
        AppendName(strPath, WithBackslashes(strFolder));
    AppendName(strPath, strEntry);
    return DescribeItem(folders, strEntry, nImage, strPath);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    CString strPrefix;
    CString strViewerType;
    CStringArray astrEntries;
    Require(ParseSettings(pData, nSize, strPrefix, strViewerType, astrEntries), "the parser succeeds");

    CRecordingTreeBuilder tree;
    InsertPaths(tree, astrEntries, strPrefix, TVI_ROOT);
    Require(tree.GetMisuses().empty(), "the tree is filled by its rules");

    const std::vector<CRecordingTreeBuilder::CItem>& items = tree.GetItems();
    std::vector<size_t> anChildren(items.size());
    std::map<int, std::u16string> lastGroupBelow;
    std::vector<std::u16string> actual;
    for (size_t i = 0; i < items.size(); ++i) {
        const CRecordingTreeBuilder::CItem& item = items[i];
        Require(item.iParent < int(i), "a parent comes before its items");
        if (item.iParent >= 0)
            ++anChildren[item.iParent];
        if (item.pstrPath == nullptr) {
            Require(item.nImage == kFolderImage, "an item without a path is a group folder");
            auto last = lastGroupBelow.find(item.iParent);
            Require(last == lastGroupBelow.end() || last->second != ToU16(item.strText),
                    "neighbouring group folders differ in name");
            lastGroupBelow[item.iParent] = ToU16(item.strText);
            continue;
        }
        std::vector<std::u16string> folders;
        for (int iUp = item.iParent; iUp >= 0; iUp = items[iUp].iParent) {
            Require(items[iUp].pstrPath == nullptr, "only group folders hold items");
            folders.insert(folders.begin(), ToU16(items[iUp].strText));
        }
        actual.push_back(DescribeItem(folders, ToU16(item.strText), item.nImage, ToU16(*item.pstrPath)));
    }
    for (size_t i = 0; i < items.size(); ++i)
        Require(items[i].pstrPath != nullptr || anChildren[i] > 0, "every group folder holds an item");

    std::vector<std::u16string> expected;
    for (INT_PTR i = 0; i < astrEntries.GetSize(); ++i)
        expected.push_back(ExpectItem(ToU16(strPrefix), ToU16(astrEntries[i])));
    std::sort(actual.begin(), actual.end());
    std::sort(expected.begin(), expected.end());
    Require(actual == expected, "every entry becomes exactly its item");
    return 0;
}
