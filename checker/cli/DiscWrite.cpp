#include "DiscWrite.h"

#include "disc/DiscAccess.h"
#include "init/SettingsDraft.h"
#include "report/Console.h"
#include "report/TextFormat.h"
#include "Utf8.h"

CTarget MakeTarget(const CString& strDisc, const CString& strDiscPath, const CString& strName)
{
    return CTarget{JoinPath(strDisc, strName), JoinPath(strDiscPath, strName)};
}

bool WriteTarget(const CTarget& target, const char* pBytes, size_t nBytes)
{
    DWORD dwError = WriteFileAtomically(target.strAccess, pBytes, nBytes);
    if (dwError != 0) {
        WriteErrorOutput("Pagecheck: " + QuoteVisibly(target.strShown) + " cannot be written (" +
                         DescribeSystemError(dwError) + ", error " + FormatNumber(dwError) +
                         "); it was left as it was.\n");
        return false;
    }
    return true;
}

bool WriteTarget(const CTarget& target, const CArray<char>& bytes)
{
    return WriteTarget(target, bytes.GetData(), size_t(bytes.GetSize()));
}

CTarget GetBackupTarget(const CTarget& target)
{
    return CTarget{target.strShown + u".bak", target.strAccess + u".bak"};
}

CString DescribeBackup(const CTarget& target)
{
    return "the old file is " + QuoteVisibly(GetBackupTarget(target).strShown) +
           " (delete it before you master the disc)";
}

bool ReplaceSettings(const CTarget& target, const CArray<BYTE>* pOldBytes, const CSettingsText& settings)
{
    if (pOldBytes != nullptr && !WriteTarget(GetBackupTarget(target), reinterpret_cast<const char*>(pOldBytes->GetData()),
                                             size_t(pOldBytes->GetSize())))
        return false;
    CString strText = ComposeSettings(settings.strLanguage, settings.strViewerType, settings.astrEntries);
    CArray<char> bytes;
    AppendUtf8(bytes, strText.GetString(), strText.GetLength());
    return WriteTarget(target, bytes);
}
