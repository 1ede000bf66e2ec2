// The order of entries in which the menu shows each folder once and keeps
// the settings' order, and the files a disc should not carry.
#include "disc/DocumentTypes.h"
#include "init/MenuOrder.h"
#include "TestText.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(MenuOrder, EachFolderOneRunAfterTheItemsOfItsLevel)
{
    struct {
        const char* pszName;
        std::vector<const char16_t*> astrEntries;
        std::vector<INT_PTR> aExpected;
    } const kCases[] = {
        {"already in order", {u"a.pdf", u"F\\b.pdf", u"F\\G\\c.pdf", u"H\\d.pdf"}, {0, 1, 2, 3}},
        {"a split folder joined where it began", {u"A\\1.pdf", u"B\\2.pdf", u"A\\3.pdf"}, {0, 2, 1}},
        {"a document after a folder's run goes before it", {u"F\\a.pdf", u"b.pdf"}, {1, 0}},
        {"a folder entry stays an item of its level", {u"F\\a.pdf", u"Slides\\", u"F\\b.pdf"}, {1, 0, 2}},
        {"folder names compared exactly", {u"A\\1.pdf", u"a\\2.pdf", u"A\\3.pdf"}, {0, 2, 1}},
        {"forward slashes do not separate", {u"F\\a.pdf", u"F/b.pdf"}, {1, 0}},
        {"nested levels by the same rule",
         {u"Catalogue.pdf", u"Manuals\\Install.pdf", u"Manuals\\Old\\Legacy.pdf", u"Slides\\", u"Prices.pdf",
          u"Manuals\\Errata.pdf", u"Reports\\2019.pdf", u"Manuals\\Spare parts.pdf"},
         {0, 3, 4, 1, 5, 7, 2, 6}},
        {"empty and leading-backslash entries", {u"\\x.pdf", u"", u"\\"}, {1, 2, 0}},
        {"nothing", {}, {}},
    };
    for (const auto& c : kCases) {
        CStringArray astrEntries;
        for (const char16_t* psz : c.astrEntries)
            astrEntries.Add(psz);
        CArray<INT_PTR> aOrder;
        ArrangeEntries(astrEntries, aOrder);
        std::vector<INT_PTR> aActual;
        for (INT_PTR i = 0; i < aOrder.GetSize(); ++i)
            aActual.push_back(aOrder[i]);
        EXPECT_EQ(aActual, c.aExpected) << c.pszName;
    }
}

TEST(MenuOrder, DepthCostsNoStack)
{
    CString strDeep;
    for (int i = 0; i < 100000; ++i)
        strDeep += u"d\\";
    strDeep += u"x.pdf";
    CStringArray astrEntries;
    astrEntries.Add(strDeep);
    astrEntries.Add(u"top.pdf");
    CArray<INT_PTR> aOrder;
    ArrangeEntries(astrEntries, aOrder);
    ASSERT_EQ(aOrder.GetSize(), 2);
    EXPECT_EQ(aOrder[0], 1);
    EXPECT_EQ(aOrder[1], 0);
}

TEST(LeftoverFiles, WhatMakingADiscLeavesBehind)
{
    struct {
        const char16_t* pszName;
        bool bLeftover;
    } const kCases[] = {
        {u"Pagemere.ini.bak", true}, {u"THUMBS.DB", true},       {u".DS_Store", true},
        {u"~$Catalogue.docx", true}, {u"Copy.TMP", true},        {u"Catalogue.pdf", false},
        {u"~Notes.pdf", false},      {u"Thumbs.db.pdf", false},  {u"desktop.ini", false},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(IsLeftoverFile(c.pszName), c.bLeftover) << DescribeText(c.pszName, StringLength(c.pszName));
}

}  // namespace
