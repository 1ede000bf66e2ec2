// Findings about the page menu at the disc's top: whether it shows the menu
// of the settings as init would write it now, under the name of the menu's
// language.
#include "Findings.h"

#include "disc/DiscAccess.h"
#include "disc/DiscNames.h"
#include "report/PageMenu.h"
#include "report/TextFormat.h"
#include "report/Utf8Sink.h"
#include "settings/SettingsText.h"
#include "Utf8.h"

#include <string.h>

namespace {

// Larger pages are told different without reading them: a page of a
// hundred thousand items is a few megabytes.
const uint64_t kMaxPageBytes = 64 << 20;

// Reads the page whole into bytes. Returns 0, or the error code of why it
// cannot be read: ERROR_FILE_TOO_LARGE when it is larger than a page of the
// menu is.
DWORD ReadPage(CDiscFiles& files, const CDiscNode* pPage, CArray<char>& bytes)
{
    size_t nRead = 0;
    uint64_t nFileSize = 0;
    if (pPage->nSize > kMaxPageBytes)
        return ERROR_FILE_TOO_LARGE;
    if (!bytes.SetSize(INT_PTR(pPage->nSize)))
        return ERROR_NOT_ENOUGH_MEMORY;
    DWORD dwError =
        files.ReadPart(pPage, 0, reinterpret_cast<BYTE*>(bytes.GetData()), size_t(pPage->nSize), nRead, nFileSize);
    if (dwError == 0)
        bytes.Truncate(INT_PTR(nRead));
    return dwError;
}

bool IsSame(const CArray<char>& bytes1, const CArray<char>& bytes2)
{
    return bytes1.GetSize() == bytes2.GetSize() &&
           (bytes1.IsEmpty() || memcmp(bytes1.GetData(), bytes2.GetData(), size_t(bytes1.GetSize())) == 0);
}

// How the items of the page on the disc differ from those of the menu, by
// the first that differs: "it lacks "Setup.pdf", which the menu shows".
CString DescribeDifference(const CArray<char>& page, const CArray<char>& expected)
{
    COwnedArray<CPageMenuItem> shown, meant;
    ReadPageMenuItems(page.GetData(), size_t(page.GetSize()), shown);
    ReadPageMenuItems(expected.GetData(), size_t(expected.GetSize()), meant);
    INT_PTR i = 0;
    while (i < shown.GetSize() && i < meant.GetSize() && shown[i].strLine == meant[i].strLine)
        ++i;
    if (i == shown.GetSize() && i == meant.GetSize())
        return "its other texts are not those of the menu's language and of this version of Pagecheck";
    if (i == shown.GetSize())
        return "it lacks " + QuoteVisibly(meant[i].strText) + ", which the menu shows";
    if (i == meant.GetSize())
        return "it still shows " + QuoteVisibly(shown[i].strText) + ", which the menu no longer shows";
    const CPageMenuItem& was = shown[i];
    const CPageMenuItem& is = meant[i];
    CString strText = QuoteVisibly(is.strText);
    if (was.strText != is.strText)
        return "it shows " + QuoteVisibly(was.strText) + " where the menu shows " + strText;
    if (was.nLevel != is.nLevel)
        return "it shows " + strText + " in another folder than the menu does";
    if (is.strPath.IsEmpty())
        return "its " + strText + " is a link, but the disc holds no such document";
    if (was.strPath.IsEmpty())
        return "its " + strText + " is no link, though the disc holds the document " + QuoteVisibly(is.strPath);
    return "its link " + strText + " leads to " + QuoteVisibly(was.strPath) + ", not to the document " +
           QuoteVisibly(is.strPath);
}

// Compares the page of the menu's language with the page that the settings
// make now.
void CheckCurrentPage(const CCheckInput& input, const CDiscNode* pPage, CDiscReport& report)
{
    CUtf8Sink sink;
    WritePageMenu(report.strLanguage, report.strViewerType, report.items, input.disc, report.strMenuName, sink);
    CArray<char> page;
    DWORD dwError = ReadPage(input.files, pPage, page);
    if (dwError == 0 && IsSame(page, sink.GetBytes()))
        return;
    report
        .AddFinding(kWarning, u"page-menu-stale", 0,
                    "The page menu " + QuoteVisibly(pPage->strName) + " does not show the menu of the settings: " +
                        (dwError == 0 ? DescribeDifference(page, sink.GetBytes())
                                      : "it cannot be read in whole (" + DescribeSystemError(dwError) + u")") +
                        ". Readers without Windows who open it see another menu than the disc's: Pagecheck fix "
                        "writes it anew from the settings.",
                    pPage->strName)
        .AddEdit(kEditWritePage, 0, pPage->strName);
}

// A page named for the menu of another language: readers of this one look
// for the page of its name.
void FindOtherNamedPage(const CDiscNode* pOther, const CDiscNode* pPage, const char16_t* pszName,
                        CDiscReport& report)
{
    bool bRussian = IsRussian(report.strLanguage);
    CFinding& finding = report.AddFinding(
        kWarning, u"page-menu-stale", 0,
        "The page menu " + QuoteVisibly(pOther->strName) + " is named for " + (bRussian ? "an English" : "a Russian") +
            " menu, but the menu is " + (bRussian ? "Russian" : "English") + ": readers without Windows look for " +
            QuoteVisibly(pszName) + ". Pagecheck fix writes that page and removes this one.",
        pOther->strName);
    finding.AddEdit(kEditWritePage, 0, pPage != nullptr ? pPage->strName : CString(pszName));
    finding.AddEdit(kEditRemovePage, 0, pOther->strName);
}

}  // namespace

void CheckPageMenu(const CCheckInput& input, CDiscReport& report)
{
    const CDiscTree& disc = input.disc;
    const char16_t* pszName = GetPageMenuName(report.strLanguage);
    const CDiscNode* pPage = FindPageMenu(disc, pszName);
    report.strPageMenu = pPage != nullptr ? pPage->strName : CString();
    if (pPage != nullptr && report.bSettingsRead)
        CheckCurrentPage(input, pPage, report);
    for (const char16_t* pszOtherName : kPageMenuNames) {
        const CDiscNode* pOther = pszOtherName != pszName ? FindPageMenu(disc, pszOtherName) : nullptr;
        if (pOther == nullptr)
            continue;
        if (report.strPageMenu.IsEmpty())
            report.strPageMenu = pOther->strName;
        // Without settings there is no menu to compare with: the check says so.
        if (report.bSettingsRead)
            FindOtherNamedPage(pOther, pPage, pszName, report);
    }
}
