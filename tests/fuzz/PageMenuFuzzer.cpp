// The page menu of any settings bytes, on a disc that holds a file for each
// entry below the viewer type's documents folder, read back; and any bytes
// read as a page. For any
// settings: the page holds the menu's items, one for one, at their levels,
// with their texts where no character is written out; and every link,
// decoded, leads to the file or folder that the item opens. Bytes that no
// Pagecheck wrote are read without harm.
#include "disc/DiscTree.h"
#include "disc/DocumentTypes.h"
#include "menuhost/MenuPreview.h"
#include "report/PageMenu.h"
#include "Require.h"
#include "settings/SettingsParser.h"

#include <stddef.h>
#include <stdint.h>

namespace {

// A text that the page holds as it is: none of its characters is written
// out as \n or \uXXXX.
bool IsShownAsItIs(const CString& str)
{
    for (int i = 0; i < str.GetLength(); ++i) {
        if (str[i] < 0x20 || str[i] == 0x7F || str[i] == 0xFEFF)
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    COwnedArray<CPageMenuItem> read;
    ReadPageMenuItems(reinterpret_cast<const char*>(pData), nSize, read);

    CString strLanguage, strViewerType;
    CStringArray astrEntries;
    if (!ParseSettings(pData, nSize, strLanguage, strViewerType, astrEntries))
        return 0;
    CString strFolder = GetDocumentFolderName(GetMeantViewerType(strViewerType)) + CString(u"\\");
    CDiscTree disc;
    for (INT_PTR i = 0; i < astrEntries.GetSize(); ++i)
        disc.AddFile(strFolder + astrEntries[i]);
    disc.Seal();
    CArray<char> page;
    ComposePageMenu(pData, nSize, disc, u"Pagemere.exe", page);
    COwnedArray<CPageMenuItem> items;
    ReadPageMenuItems(page.GetData(), size_t(page.GetSize()), items);
    COwnedArray<CMenuItem> menu;
    PreviewMenu(astrEntries, menu);
    Require(items.GetSize() == menu.GetSize(), "the page holds each item of the menu");
    for (INT_PTR i = 0; i < menu.GetSize(); ++i) {
        Require(items[i].nLevel == menu[i].nLevel, "each item at its level");
        Require(!IsShownAsItIs(menu[i].strText) || items[i].strText == menu[i].strText, "each item with its text");
        if (items[i].strPath.IsEmpty())
            continue;
        Require(menu[i].kind != kItemGroup, "a group is no link");
        bool bExactCase = true;
        const CDiscNode* pLinked = disc.Find(disc.GetRoot(), items[i].strPath, bExactCase);
        Require(pLinked != nullptr && bExactCase, "a link leads to a file or folder as the disc spells it");
        bool bOpened = true;
        Require(pLinked == disc.Find(disc.GetRoot(), strFolder + menu[i].strPath, bOpened),
                "a link leads to what the item opens");
    }
    return 0;
}
