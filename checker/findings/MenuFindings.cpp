// Findings about the menu's shape: how many documents it has, and folders
// that show up more than once.
#include "Findings.h"

#include "report/TextFormat.h"

#include "Utf8.h"

namespace {

// The entries below a group item, in entry order: those of the items that
// follow it at deeper levels.
void GetGroupEntries(const CDiscReport& report, INT_PTR iGroup, CArray<INT_PTR>& aEntries)
{
    aEntries.RemoveAll();
    int nLevel = report.items[iGroup].nLevel;
    for (INT_PTR i = iGroup + 1; i < report.items.GetSize() && report.items[i].nLevel > nLevel; ++i) {
        if (report.items[i].kind != kItemGroup)
            aEntries.Add(report.items[i].iEntry);
    }
    if (aEntries.GetSize() > 1)
        aEntries.Sort([](INT_PTR i1, INT_PTR i2) { return i1 < i2; });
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
    aGroups.Sort([&](INT_PTR i1, INT_PTR i2) {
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
            CArray<INT_PTR> aEntries;
            for (INT_PTR j = i; j < iEnd; ++j) {
                GetGroupEntries(report, aGroups[j], aEntries);
                if (j == i + 1)
                    iSecondRunEntry = aEntries.IsEmpty() ? 0 : aEntries[0];
                strRuns += (j == i ? u"" : u", ") + DescribeEntries(aEntries);
            }
            report.AddFinding(kWarning, u"folder-split", iSecondRunEntry,
                              "The folder " + QuoteVisibly(report.items[aGroups[i]].strText) + " shows up " +
                                  FormatNumber(iEnd - i) + " times in the menu (" + strRuns +
                                  ") because its entries are not one after the other: put them together.")
                .AddEdit(kEditArrange);
        }
        i = iEnd;
    }
}

// "entry 3 "a.pdf"", or for a group "the folder "G" of entry 1 "G\b.pdf"".
CString DescribeShownItem(const CDiscReport& report, const CMenuItem& item)
{
    CString strEntry = u"entry " + FormatNumber(item.iEntry) + u" " + QuoteVisibly(report.astrEntries[item.iEntry - 1]);
    return item.kind == kItemGroup ? "the folder " + QuoteVisibly(item.strText) + u" of " + strEntry : strEntry;
}

// Items that the menu shows after an item of a later entry on their level: a
// folder's item goes in only where its run ends, so the documents listed
// before that come first. Each such item is told once, with the latest
// entry shown before it.
void FindOrderFaults(CDiscReport& report)
{
    struct CShown {
        INT_PTR iItem;      // the item of the latest entry shown so far on the level
        INT_PTR iEntry;
    };
    CArray<CShown> aLevels;  // one for each level of the current item's path
    for (INT_PTR i = 0; i < report.items.GetSize(); ++i) {
        const CMenuItem& item = report.items[i];
        while (aLevels.GetSize() > item.nLevel)
            aLevels.RemoveLast();
        if (aLevels.GetSize() < item.nLevel) {
            aLevels.Add(CShown{i, item.iEntry});
            continue;
        }
        CShown& shown = aLevels[item.nLevel - 1];
        if (item.iEntry > shown.iEntry) {
            shown = CShown{i, item.iEntry};
            continue;
        }
        const CMenuItem& before = report.items[shown.iItem];
        report.AddFinding(
            kNote, u"order-differs", shown.iEntry,
            "The menu shows " + DescribeShownItem(report, before) + " before " + DescribeShownItem(report, item) +
                ", which comes earlier in the settings: a folder's item goes in where the run of its entries ends, "
                "so the documents listed before that end come first. To have the settings' order, list " +
                (before.nLevel == 1 ? "top-level documents" : "the documents of a folder") +
                " before the folders they should precede.")
            .AddEdit(kEditArrange);
    }
}

}  // namespace

void FindMenuFaults(CDiscReport& report)
{
    INT_PTR nEntries = report.astrEntries.GetSize();
    if (nEntries == 0 && (!report.strLanguage.IsEmpty() || !report.strViewerType.IsEmpty()))
        report.AddFinding(kWarning, u"no-documents", 0,
                          "The settings name no documents, so the menu shows an empty list: add the documents "
                          "after the viewer type.");
    if (nEntries == 1)
        report.AddFinding(kNote, u"single-document", 1,
                          "With one document the menu shows no list: it opens the document at once and ends.");
    FindSplitFolders(report);
    FindOrderFaults(report);
}
