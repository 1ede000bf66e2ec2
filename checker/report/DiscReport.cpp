#include "DiscReport.h"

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
