// Findings about the menu's shape: how many documents it has, and folders
// that show up more than once.
#include "Findings.h"

#include "report/TextFormat.h"

#include <algorithm>

namespace {

// The first and last entry below a group item: the entries of the items
// that follow it at deeper levels.
void GetGroupEntries(const CDiscReport& report, INT_PTR iGroup, INT_PTR& iFirst, INT_PTR& iLast)
{
    iFirst = 0;
    iLast = 0;
    int nLevel = report.items[iGroup].nLevel;
    for (INT_PTR i = iGroup + 1; i < report.items.GetSize() && report.items[i].nLevel > nLevel; ++i) {
        INT_PTR iEntry = report.items[i].iEntry;
        if (iEntry == 0)
            continue;
        if (iFirst == 0 || iEntry < iFirst)
            iFirst = iEntry;
        if (iEntry > iLast)
            iLast = iEntry;
    }
}

CString DescribeEntries(INT_PTR iFirst, INT_PTR iLast)
{
    if (iFirst == iLast)
        return u"entry " + FormatNumber(iFirst);
    return u"entries " + FormatNumber(iFirst) + u"-" + FormatNumber(iLast);
}

void FindSplitFolders(CDiscReport& report)
{
    CArray<INT_PTR> aParents;
    CArray<INT_PTR> aOpenPath;  // the item on each level above the current one
    CArray<INT_PTR> aGroups;
    for (INT_PTR i = 0; i < report.items.GetSize(); ++i) {
        const CMenuItem& item = report.items[i];
        while (aOpenPath.GetSize() >= item.nLevel)
            aOpenPath.RemoveLast();
        aParents.Add(aOpenPath.IsEmpty() ? -1 : aOpenPath[aOpenPath.GetSize() - 1]);
        aOpenPath.Add(i);
        if (item.kind == kItemGroup)
            aGroups.Add(i);
    }
    if (aGroups.GetSize() < 2)
        return;
    // Groups of one parent with the same name sit next to each other, in menu order.
    std::sort(&aGroups[0], &aGroups[0] + aGroups.GetSize(), [&](INT_PTR i1, INT_PTR i2) {
        if (aParents[i1] != aParents[i2])
            return aParents[i1] < aParents[i2];
        int nResult = report.items[i1].strText.Compare(report.items[i2].strText.GetString());
        return nResult != 0 ? nResult < 0 : i1 < i2;
    });
    for (INT_PTR i = 0; i < aGroups.GetSize();) {
        INT_PTR iEnd = i + 1;
        while (iEnd < aGroups.GetSize() && aParents[aGroups[iEnd]] == aParents[aGroups[i]] &&
               report.items[aGroups[iEnd]].strText == report.items[aGroups[i]].strText)
            ++iEnd;
        if (iEnd - i > 1) {
            CString strRuns;
            INT_PTR iSecondRunEntry = 0;
            for (INT_PTR j = i; j < iEnd; ++j) {
                INT_PTR iFirst, iLast;
                GetGroupEntries(report, aGroups[j], iFirst, iLast);
                if (j == i + 1)
                    iSecondRunEntry = iFirst;
                strRuns += (j == i ? u"" : u", ") + DescribeEntries(iFirst, iLast);
            }
            report.AddFinding(kWarning, u"folder-split", iSecondRunEntry,
                              u"The folder " + QuoteVisibly(report.items[aGroups[i]].strText) + u" shows up " +
                                  FormatNumber(iEnd - i) + u" times in the menu (" + strRuns +
                                  u") because its entries are not one after the other: put them together.");
        }
        i = iEnd;
    }
}

}  // namespace

void FindMenuFaults(CDiscReport& report)
{
    INT_PTR nEntries = report.astrEntries.GetSize();
    if (nEntries == 0 && (!report.strLanguage.IsEmpty() || !report.strViewerType.IsEmpty()))
        report.AddFinding(kWarning, u"no-documents", 0,
                          u"The settings name no documents, so the menu shows an empty list: add the documents "
                          u"after the viewer type.");
    if (nEntries == 1)
        report.AddFinding(kNote, u"single-document", 1,
                          u"With one document the menu shows no list: it opens the document at once and ends.");
    FindSplitFolders(report);
}
