#include "DiscReport.h"

#include <algorithm>

void CDiscReport::AddFinding(Severity severity, const char16_t* pszCode, INT_PTR iEntry, const CString& strMessage,
                             const CString& strPath)
{
    CString strEntry = iEntry > 0 ? astrEntries[iEntry - 1] : CString();
    findings.Add(new CFinding{severity, pszCode, iEntry, strEntry, strMessage, strPath});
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
    std::sort(&aOrder[0], &aOrder[0] + aOrder.GetSize(), [&](INT_PTR i1, INT_PTR i2) {
        const CFinding& finding1 = report.findings[i1];
        const CFinding& finding2 = report.findings[i2];
        if (finding1.severity != finding2.severity)
            return finding1.severity < finding2.severity;
        return finding1.iEntry != finding2.iEntry ? finding1.iEntry < finding2.iEntry : i1 < i2;
    });
}
