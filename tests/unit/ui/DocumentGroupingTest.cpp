// Grouping the flat document list into the menu's tree: every item's level,
// text, kind and item path, in the order of insertion.
#include "RecordingTreeBuilder.h"
#include "TestText.h"
#include "ui/DocumentGrouping.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

enum EKind { kDocument, kFolder, kGroup };

struct ExpectedItem {
    int nLevel;
    const char16_t* pszText;
    EKind kind;
    const char16_t* pszPath;  // null for a group folder
};

std::vector<std::string> DescribeExpected(const std::vector<ExpectedItem>& items)
{
    static const char* const apszKinds[] = {"document", "folder", "group"};
    std::vector<std::string> lines;
    for (const ExpectedItem& item : items) {
        std::string strLine = std::to_string(item.nLevel) + "|" +
                              DescribeText(item.pszText, StringLength(item.pszText)) + "|" + apszKinds[item.kind];
        if (item.pszPath != nullptr)
            strLine += "|" + DescribeText(item.pszPath, StringLength(item.pszPath));
        lines.push_back(strLine);
    }
    return lines;
}

struct GroupingCase {
    const char* pszName;
    std::vector<const char16_t*> entries;
    const char16_t* pszPrefix;
    std::vector<ExpectedItem> items;
};

void ExpectTree(const GroupingCase& c)
{
    CStringArray paths;
    for (const char16_t* pszEntry : c.entries)
        paths.Add(pszEntry);
    CRecordingTreeBuilder tree;
    InsertPaths(tree, paths, c.pszPrefix, TVI_ROOT);
    EXPECT_EQ(tree.Describe(), DescribeExpected(c.items)) << c.pszName;
    EXPECT_EQ(tree.GetMisuses(), std::vector<std::string>{}) << c.pszName;
}

TEST(DocumentGrouping, RunsFoldersAndDocumentsInOrder)
{
    ExpectTree({"nine entries",
                {u"Catalogue.pdf", u"Manuals\\Install.pdf", u"Manuals\\Service.pdf", u"Manuals\\Old\\Legacy.pdf",
                 u"Slides\\", u"Prices.pdf", u"Manuals\\Errata.pdf", u"Reports\\2019.pdf",
                 u"Manuals\\Spare parts.pdf"},
                u"",
                {
                    {1, u"Catalogue.pdf", kDocument, u"Catalogue.pdf"},
                    {1, u"Slides", kFolder, u"Slides"},
                    {1, u"Prices.pdf", kDocument, u"Prices.pdf"},
                    {1, u"Manuals", kGroup, nullptr},
                    {2, u"Install.pdf", kDocument, u"Manuals\\Install.pdf"},
                    {2, u"Service.pdf", kDocument, u"Manuals\\Service.pdf"},
                    {2, u"Errata.pdf", kDocument, u"Manuals\\Errata.pdf"},
                    {2, u"Old", kGroup, nullptr},
                    {3, u"Legacy.pdf", kDocument, u"Manuals\\Old\\Legacy.pdf"},
                    {1, u"Reports", kGroup, nullptr},
                    {2, u"2019.pdf", kDocument, u"Reports\\2019.pdf"},
                    {1, u"Manuals", kGroup, nullptr},
                    {2, u"Spare parts.pdf", kDocument, u"Manuals\\Spare parts.pdf"},
                }});
}

TEST(DocumentGrouping, EdgeCases)
{
    const GroupingCase aCases[] = {
        {"empty list", {}, u"", {}},
        {"forward slash only", {u"Manuals/Install.pdf"}, u"",
         {{1, u"Manuals/Install.pdf", kDocument, u"Manuals/Install.pdf"}}},
        {"forward slash in a folder name", {u"Old/Manuals\\a.pdf"}, u"",
         {{1, u"Old/Manuals", kGroup, nullptr}, {2, u"a.pdf", kDocument, u"Old\\Manuals\\a.pdf"}}},
        {"forward slash below a folder stays in the document's text", {u"A\\B/c.pdf"}, u"",
         {{1, u"A", kGroup, nullptr}, {2, u"B/c.pdf", kDocument, u"A\\B/c.pdf"}}},
        {"folder name ending in a forward slash takes no second backslash", {u"a/\\b\\c.pdf"}, u"",
         {{1, u"a/", kGroup, nullptr}, {2, u"b", kGroup, nullptr}, {3, u"c.pdf", kDocument, u"a\\b\\c.pdf"}}},
        {"explicit folder, then a group folder of the same name", {u"Folder\\", u"Folder\\a.pdf"}, u"",
         {{1, u"Folder", kFolder, u"Folder"}, {1, u"Folder", kGroup, nullptr},
          {2, u"a.pdf", kDocument, u"Folder\\a.pdf"}}},
        {"explicit folder below a group", {u"A\\B\\"}, u"",
         {{1, u"A", kGroup, nullptr}, {2, u"B", kFolder, u"A\\B"}}},
        {"runs are never merged", {u"A\\1.pdf", u"B\\2.pdf", u"A\\3.pdf"}, u"",
         {{1, u"A", kGroup, nullptr}, {2, u"1.pdf", kDocument, u"A\\1.pdf"},
          {1, u"B", kGroup, nullptr}, {2, u"2.pdf", kDocument, u"B\\2.pdf"},
          {1, u"A", kGroup, nullptr}, {2, u"3.pdf", kDocument, u"A\\3.pdf"}}},
        {"names differing in case", {u"A\\1.pdf", u"a\\2.pdf"}, u"",
         {{1, u"A", kGroup, nullptr}, {2, u"1.pdf", kDocument, u"A\\1.pdf"},
          {1, u"a", kGroup, nullptr}, {2, u"2.pdf", kDocument, u"a\\2.pdf"}}},
        {"same name in the next level's runs", {u"A\\B\\1.pdf", u"A\\C\\2.pdf", u"A\\B\\3.pdf"}, u"",
         {{1, u"A", kGroup, nullptr},
          {2, u"B", kGroup, nullptr}, {3, u"1.pdf", kDocument, u"A\\B\\1.pdf"},
          {2, u"C", kGroup, nullptr}, {3, u"2.pdf", kDocument, u"A\\C\\2.pdf"},
          {2, u"B", kGroup, nullptr}, {3, u"3.pdf", kDocument, u"A\\B\\3.pdf"}}},
        {"duplicates", {u"x.pdf", u"x.pdf", u"A\\y.pdf", u"A\\y.pdf"}, u"",
         {{1, u"x.pdf", kDocument, u"x.pdf"}, {1, u"x.pdf", kDocument, u"x.pdf"}, {1, u"A", kGroup, nullptr},
          {2, u"y.pdf", kDocument, u"A\\y.pdf"}, {2, u"y.pdf", kDocument, u"A\\y.pdf"}}},
        {"leading backslash", {u"\\x.pdf"}, u"",
         {{1, u"", kGroup, nullptr}, {2, u"x.pdf", kDocument, u"x.pdf"}}},
        {"an empty name ends a run like any other", {u"A\\1.pdf", u"\\2.pdf", u"A\\3.pdf"}, u"",
         {{1, u"A", kGroup, nullptr}, {2, u"1.pdf", kDocument, u"A\\1.pdf"},
          {1, u"", kGroup, nullptr}, {2, u"2.pdf", kDocument, u"2.pdf"},
          {1, u"A", kGroup, nullptr}, {2, u"3.pdf", kDocument, u"A\\3.pdf"}}},
        {"two backslashes in a row", {u"a\\\\b.pdf"}, u"",
         {{1, u"a", kGroup, nullptr}, {2, u"", kGroup, nullptr}, {3, u"b.pdf", kDocument, u"a\\b.pdf"}}},
        {"lone backslash", {u"\\"}, u"", {{1, u"", kFolder, u""}}},
        {"lone backslash below a group", {u"A\\\\"}, u"",
         {{1, u"A", kGroup, nullptr}, {2, u"", kFolder, u"A\\"}}},
        {"empty entry", {u""}, u"", {{1, u"", kDocument, u""}}},
        {"prefix with forward slashes",
         {u"x.pdf", u"Dir\\", u"G/H\\y.pdf", u"\\z.pdf", u"\\", u""},
         u"Top/Sub",
         {{1, u"x.pdf", kDocument, u"Top\\Sub\\x.pdf"},
          {1, u"Dir", kFolder, u"Top\\Sub\\Dir"},
          {1, u"G/H", kGroup, nullptr},
          {2, u"y.pdf", kDocument, u"Top\\Sub\\G\\H\\y.pdf"},
          {1, u"", kFolder, u"Top\\Sub\\"},
          {1, u"", kDocument, u"Top\\Sub\\"},
          {1, u"", kGroup, nullptr},
          {2, u"z.pdf", kDocument, u"Top\\Sub\\z.pdf"}}},
        {"prefix ending in a slash", {u"x.pdf", u"A\\y.pdf"}, u"Top/",
         {{1, u"x.pdf", kDocument, u"Top\\x.pdf"}, {1, u"A", kGroup, nullptr},
          {2, u"y.pdf", kDocument, u"Top\\A\\y.pdf"}}},
    };
    for (const GroupingCase& c : aCases)
        ExpectTree(c);
}

TEST(DocumentGrouping, VeryDeepEntry)
{
    // Each level of nesting costs heap, not stack.
    const int kDepth = 100000;
    CString strEntry;
    for (int i = 0; i < kDepth; ++i)
        strEntry += u"a\\";
    strEntry += u"x.pdf";
    CStringArray paths;
    paths.Add(strEntry);

    CRecordingTreeBuilder tree;
    InsertPaths(tree, paths, CString(), TVI_ROOT);

    const auto& items = tree.GetItems();
    ASSERT_EQ(items.size(), size_t(kDepth) + 1);
    for (int i = 0; i < kDepth; ++i) {
        const auto& item = items[i];
        if (item.nLevel != i + 1 || item.strText != u"a" || item.nImage != kFolderImage || item.pstrPath != nullptr) {
            ADD_FAILURE() << "item " << i << " is not the group folder a at level " << i + 1;
            break;
        }
    }
    const auto& document = items.back();
    EXPECT_EQ(document.nLevel, kDepth + 1);
    EXPECT_EQ(document.strText, CString(u"x.pdf"));
    EXPECT_EQ(document.nImage, kDocumentImage);
    ASSERT_NE(document.pstrPath, nullptr);
    EXPECT_TRUE(*document.pstrPath == strEntry);
    EXPECT_EQ(tree.GetMisuses(), std::vector<std::string>{});
}

}  // namespace
