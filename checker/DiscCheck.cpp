#include "DiscCheck.h"

#include "app/paths/PathHelpers.h"
#include "app/settings/SettingsParser.h"
#include "CheckedDisc.h"
#include "Findings.h"
#include "TextFormat.h"

#include <algorithm>

namespace {

// The entry that a menu item came from: the first entry equal to the item's
// path, or to it with a final "\" for a folder item. Entries whose item
// path differs (forward slashes or doubled "\" between folders) map to none.
class CEntryIndex {
public:
    explicit CEntryIndex(const CStringArray& astrEntries) : m_astrEntries(astrEntries)
    {
        for (INT_PTR i = 0; i < astrEntries.GetSize(); ++i)
            m_aOrder.Add(i);
        if (m_aOrder.GetSize() > 1)
            std::sort(&m_aOrder[0], &m_aOrder[0] + m_aOrder.GetSize(),
                             [&](INT_PTR i1, INT_PTR i2) {
                int nResult = astrEntries[i1].Compare(astrEntries[i2].GetString());
                return nResult != 0 ? nResult < 0 : i1 < i2;
            });
    }

    // 1 for the first entry, 0 for none.
    INT_PTR Find(const CString& strText) const
    {
        INT_PTR iLow = 0;
        INT_PTR iHigh = m_aOrder.GetSize();
        while (iLow < iHigh) {
            INT_PTR iMiddle = iLow + (iHigh - iLow) / 2;
            if (Less(m_astrEntries[m_aOrder[iMiddle]], strText))
                iLow = iMiddle + 1;
            else
                iHigh = iMiddle;
        }
        return iLow < m_aOrder.GetSize() && m_astrEntries[m_aOrder[iLow]] == strText ? m_aOrder[iLow] + 1 : 0;
    }

private:
    static bool Less(const CString& str1, const CString& str2) { return str1.Compare(str2.GetString()) < 0; }

    const CStringArray& m_astrEntries;
    CArray<INT_PTR> m_aOrder;
};

void RecordOpens(CDiscReport& report)
{
    if (report.astrEntries.GetSize() == 1) {
        // One document: the menu opens the entry itself, before any tree.
        COpenRecord* pRecord = report.opens.Add(new COpenRecord);
        RecordOpen(report.astrEntries[0], *pRecord);
        pRecord->iEntry = 1;
        return;
    }
    CEntryIndex index(report.astrEntries);
    for (INT_PTR i = 0; i < report.items.GetSize(); ++i) {
        const CMenuItem& item = report.items[i];
        if (item.kind == kItemGroup)
            continue;
        COpenRecord* pRecord = report.opens.Add(new COpenRecord);
        RecordOpen(item.strPath, *pRecord);
        pRecord->bFolderItem = item.kind == kItemFolder;
        pRecord->iEntry = item.kind == kItemFolder ? index.Find(item.strPath + u"\\") : index.Find(item.strPath);
    }
}

}  // namespace

void CheckDisc(const CCheckInput& input, CDiscReport& report)
{
    const CDiscTree& disc = input.disc;
    const CString& strMenuName = input.strMenuName;
    report.strMenuName = strMenuName;
    report.strSettingsName = GetSettingsPath(strMenuName);
    report.bSettingsRead = false;

    const CDiscNode* pMenu = disc.FindChild(disc.GetRoot(), strMenuName);
    if (pMenu == nullptr || pMenu->bFolder)
        report.AddFinding(kError, u"program-missing", 0,
                          u"The disc has no menu program " + QuoteVisibly(strMenuName) +
                              u" at its top, so there is nothing to start: copy it there.");
    if (input.state == kSettingsMissing) {
        report.AddFinding(kError, u"settings-missing", 0,
                          u"There is no settings file " + QuoteVisibly(report.strSettingsName) +
                              u" beside the menu, so the menu shows an empty list in English: write one "
                              u"(Pagecheck init writes it from the documents).");
        return;
    }
    if (input.state == kSettingsUnreadable ||
        !ParseSettings(input.pSettingsBytes, input.nSettingsBytes, report.strLanguage, report.strViewerType,
                       report.astrEntries)) {
        report.AddFinding(kError, u"settings-unreadable", 0,
                          u"The settings file " + QuoteVisibly(report.strSettingsName) +
                              u" cannot be read as a whole (locked, not a file, 2 GB or more), so the menu shows "
                              u"an empty list in English: replace it with a small readable file.");
        return;
    }
    report.bSettingsRead = true;

    SetCheckedDisc(&disc, strMenuName);
    SetCheckedSettings(report.strLanguage, report.strViewerType);
    PreviewMenu(report.astrEntries, report.items);
    RecordOpens(report);

    FindSettingsFaults(input.pSettingsBytes, input.nSettingsBytes, report);
    FindViewerFaults(report);
    FindEntryFaults(disc, report);
    FindMenuFaults(report);
    SetCheckedDisc(nullptr, CString());
}
