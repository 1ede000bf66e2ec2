// The page menu of any settings bytes, on a disc that holds a file for each
// entry below the viewer type's documents folder and the page itself, read
// back and checked; and any bytes read as a page. For any settings: the page
// holds the menu's items, one for one, at their levels, with their texts
// where no character is written out; every link, decoded, leads to the file
// or folder that the item opens; and the check of the disc finds the page
// current, as init wrote it. Bytes that no Pagecheck wrote are read without
// harm.
#include "disc/DiscTree.h"
#include "disc/DocumentTypes.h"
#include "findings/DiscCheck.h"
#include "menuhost/MenuPreview.h"
#include "report/PageMenu.h"
#include "Require.h"
#include "settings/SettingsParser.h"

#include <stddef.h>
#include <stdint.h>
#include <string.h>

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

// The disc's files: the page's bytes for the page, nothing in the others.
class CPageFiles : public CDiscFiles {
public:
    CPageFiles(const CDiscNode* pPage, const CArray<char>& page) : m_pPage(pPage), m_page(page) {}

    DWORD ReadPart(const CDiscNode* pFile, uint64_t nOffset, BYTE* pBuffer, size_t nBytes, size_t& nRead,
                   uint64_t& nFileSize) override
    {
        size_t nSize = pFile == m_pPage ? size_t(m_page.GetSize()) : 0;
        nFileSize = nSize;
        nRead = nOffset < nSize ? (nSize - size_t(nOffset) < nBytes ? nSize - size_t(nOffset) : nBytes) : 0;
        if (nRead > 0)
            memcpy(pBuffer, m_page.GetData() + nOffset, nRead);
        return 0;
    }

private:
    const CDiscNode* m_pPage;
    const CArray<char>& m_page;
};

// The disc of the entries below the folder, with the page menu at its top.
void MakeDisc(const CStringArray& astrEntries, const CString& strFolder, const CString& strPageName,
              uint64_t nPageSize, CDiscTree& disc)
{
    for (INT_PTR i = 0; i < astrEntries.GetSize(); ++i)
        disc.AddFile(strFolder + astrEntries[i]);
    disc.AddFile(strPageName, nPageSize);
    disc.Seal();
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
    // The page as init writes it anew, with a page of its name on the disc:
    // its size is the page's own.
    CArray<char> first, page;
    CDiscTree before, disc;
    MakeDisc(astrEntries, strFolder, GetPageMenuName(strLanguage), 0, before);
    ComposePageMenu(pData, nSize, before, u"Pagemere.exe", first);
    MakeDisc(astrEntries, strFolder, GetPageMenuName(strLanguage), uint64_t(first.GetSize()), disc);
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

    CPageFiles files(FindPageMenu(disc, GetPageMenuName(strLanguage)), page);
    CCheckInput input(disc, files, u"Pagemere.exe");
    input.state = kSettingsRead;
    input.pSettingsBytes = pData;
    input.nSettingsBytes = nSize;
    CDiscReport report;
    CheckDisc(input, report);
    for (INT_PTR i = 0; i < report.findings.GetSize(); ++i)
        Require(CString(report.findings[i].pszCode) != u"page-menu-stale", "the check finds the page current");
    return 0;
}
