// The report of a check: its findings added, counted, ordered and merged.
#include "DiscReport.h"


CFinding& CDiscReport::AddFinding(Severity severity, const char16_t* pszCode, INT_PTR iEntry,
                                  const CString& strMessage, const CString& strPath)
{
    CString strEntry = iEntry > 0 ? astrEntries[iEntry - 1] : CString();
    return *findings.Add(new CFinding{severity, pszCode, iEntry, strEntry, strMessage, strPath, {}, {}});
}

CSettingsEdit& CFinding::AddEdit(EditKind kind, INT_PTR iEditEntry, const CString& strText)
{
    return *edits.Add(new CSettingsEdit{kind, iEditEntry, 0, strText});
}

INT_PTR CDiscReport::CountFindings(Severity severity) const
{
    INT_PTR nCount = 0;
    for (INT_PTR i = 0; i < findings.GetSize(); ++i)
        nCount += findings[i].severity == severity;
    return nCount;
}

void OrderFindings(const CDiscReport& report, CArray<INT_PTR>& aOrder)
{
    aOrder.RemoveAll();
    for (INT_PTR i = 0; i < report.findings.GetSize(); ++i)
        aOrder.Add(i);
    if (aOrder.GetSize() < 2)
        return;
    aOrder.Sort([&](INT_PTR i1, INT_PTR i2) {
        const CFinding& finding1 = report.findings[i1];
        const CFinding& finding2 = report.findings[i2];
        if (finding1.severity != finding2.severity)
            return finding1.severity < finding2.severity;
        return finding1.iEntry != finding2.iEntry ? finding1.iEntry < finding2.iEntry : i1 < i2;
    });
}

namespace {

// Adds the finding's entries to the list: its own, or those it stands for.
void AddEntries(const CFinding& finding, COwnedArray<CFindingEntry>& entries)
{
    if (finding.entries.IsEmpty())
        entries.Add(new CFindingEntry{finding.iEntry, finding.strEntry, finding.strPath});
    for (INT_PTR i = 0; i < finding.entries.GetSize(); ++i) {
        const CFindingEntry& entry = finding.entries[i];
        entries.Add(new CFindingEntry{entry.iEntry, entry.strEntry, entry.strPath});
    }
}

}  // namespace

void MergeFindings(CDiscReport& report)
{
    COwnedArray<CFinding>& findings = report.findings;
    // Findings alike sit next to each other, in the order they were found.
    CArray<INT_PTR> aOrder;
    for (INT_PTR i = 0; i < findings.GetSize(); ++i) {
        if (findings[i].iEntry > 0)
            aOrder.Add(i);
    }
    if (aOrder.GetSize() < 2)
        return;
    auto compare = [&](INT_PTR i1, INT_PTR i2) {
        const CFinding& finding1 = findings[i1];
        const CFinding& finding2 = findings[i2];
        if (finding1.severity != finding2.severity)
            return int(finding1.severity) - int(finding2.severity);
        const char16_t* psz1 = finding1.pszCode;
        const char16_t* psz2 = finding2.pszCode;
        while (*psz1 != 0 && *psz1 == *psz2)
            ++psz1, ++psz2;
        int nResult = int(*psz1) - int(*psz2);
        if (nResult == 0)
            nResult = finding1.strMessage.Compare(finding2.strMessage.GetString());
        // One that an edit clears and one that none does stay apart, so that
        // a fix is claimed only for entries it clears.
        return nResult != 0 ? nResult : int(finding1.edits.IsEmpty()) - int(finding2.edits.IsEmpty());
    };
    // Each group in entry order, with the order found as the last key: the
    // sort is not stable.
    aOrder.Sort([&](INT_PTR i1, INT_PTR i2) {
        int nResult = compare(i1, i2);
        if (nResult != 0)
            return nResult < 0;
        return findings[i1].iEntry != findings[i2].iEntry ? findings[i1].iEntry < findings[i2].iEntry : i1 < i2;
    });
    for (INT_PTR i = 0; i < aOrder.GetSize();) {
        INT_PTR iEnd = i + 1;
        while (iEnd < aOrder.GetSize() && compare(aOrder[i], aOrder[iEnd]) == 0)
            ++iEnd;
        if (iEnd - i > 1) {
            CFinding& first = findings[aOrder[i]];
            COwnedArray<CFindingEntry> entries;
            for (INT_PTR j = i; j < iEnd; ++j)
                AddEntries(findings[aOrder[j]], entries);
            for (INT_PTR j = i + 1; j < iEnd; ++j) {
                CFinding& other = findings[aOrder[j]];
                for (INT_PTR k = 0; k < other.edits.GetSize(); ++k) {
                    const CSettingsEdit& edit = other.edits[k];
                    first.AddEdit(edit.kind, edit.iEntry, edit.strText).iAfter = edit.iAfter;
                }
                other.iEntry = -1;  // taken into the first
            }
            first.entries.Swap(entries);
        }
        i = iEnd;
    }
    findings.RemoveWhere([](const CFinding& finding) { return finding.iEntry < 0; });
}
