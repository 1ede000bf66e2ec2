// The page menu planned and written at the disc's top, whole or not at all.
#include "PageMenuFile.h"

#include "disc/DiscAccess.h"
#include "disc/DiscNames.h"
#include "Commands.h"
#include "report/Console.h"
#include "report/PageMenu.h"
#include "report/TextFormat.h"
#include "Utf8.h"

#include <string.h>

namespace {

// True when the file holds exactly the bytes.
bool HoldsBytes(const CString& strPath, const CArray<char>& bytes)
{
    // A failed allocation or read counts as not holding the bytes, so the worst outcome is that an
    // unchanged page is written again. For a page of 500 bytes 501 are asked for: a longer file
    // gives 501 and a shorter one fewer than 500, and neither count matches.
    CArray<char> held;
    size_t nRead = 0;
    uint64_t nFileSize = 0;
    // One byte more than the page tells a longer file.
    return held.SetSize(bytes.GetSize() + 1) &&
           ReadFilePart(strPath, 0, reinterpret_cast<BYTE*>(held.GetData()), size_t(held.GetSize()), nRead,
                        nFileSize) == 0 &&
           nRead == size_t(bytes.GetSize()) && (nRead == 0 || memcmp(held.GetData(), bytes.GetData(), nRead) == 0);
}

}  // namespace

bool HasPageMenu(const CDiscTree& disc)
{
    for (const char16_t* pszName : kPageMenuNames) {
        if (FindPageMenu(disc, pszName) != nullptr)
            return true;
    }
    return false;
}

void PlanPageMenu(const CString& strDisc, const CString& strDiscPath, const CDiscTree& disc,
                  const CArray<BYTE>& settingsBytes, const CString& strMenuName, CPageMenuPlan& plan)
{
    const char16_t* pszName =
        ComposePageMenu(settingsBytes.GetData(), size_t(settingsBytes.GetSize()), disc, strMenuName, plan.bytes);
    const CDiscNode* pPage = FindPageMenu(disc, pszName);
    plan.page = MakeTarget(strDisc, strDiscPath, pPage != nullptr ? pPage->strName : CString(pszName));
    // A plan can be filled again, as when the language is chosen after planning. Pages left from
    // the earlier round could include the very one that is now to be written, and it would be
    // removed after its writing.
    plan.removed.RemoveAll();
    for (const char16_t* pszOther : kPageMenuNames) {
        // This compares addresses, not text: ComposePageMenu has to return an entry of
        // kPageMenuNames itself, or the page just planned would also be listed for removal.
        const CDiscNode* pOther = pszOther != pszName ? FindPageMenu(disc, pszOther) : nullptr;
        if (pOther != nullptr)
            plan.removed.Add(new CTarget(MakeTarget(strDisc, strDiscPath, pOther->strName)));
    }
    plan.bCurrent = pPage != nullptr && plan.removed.IsEmpty() && HoldsBytes(plan.page.strAccess, plan.bytes);
}

int WritePageMenuFile(const CPageMenuPlan& plan, CString& strTold)
{
    strTold.Truncate(0);
    // The new page comes first: when its write fails, the pages of the other language are still on
    // the disc and strTold stays empty.
    int nExit = WriteTarget(plan.page, plan.bytes);
    if (nExit != kExitClean)
        return nExit;
    strTold = u"Wrote " + QuoteVisibly(plan.page.strShown) + ", the menu as a page for readers without Windows.\n";
    for (INT_PTR i = 0; i < plan.removed.GetSize(); ++i) {
        const CTarget& removed = plan.removed[i];
        DWORD dwError = RemoveFile(removed.strAccess);
        if (dwError != 0) {
            WriteErrorLine(QuoteVisibly(removed.strShown) +
                           ", the page menu named for another language, cannot be removed (" +
                           DescribeSystemError(dwError) + "); it was left as it was.");
            // Stops at the first failure; strTold already names the page written and the removals
            // done before it.
            return kExitErrors;
        }
        strTold += u"Removed " + QuoteVisibly(removed.strShown) + ", the page menu named for another language.\n";
    }
    return kExitClean;
}
