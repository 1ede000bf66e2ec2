// The files written at the disc's top, for init and fix alike, and their failures told.
#include "DiscWrite.h"

#include "disc/DiscAccess.h"
#include "disc/DiscNames.h"
#include "Commands.h"
#include "report/Console.h"
#include "report/TextFormat.h"
#include "settings/SettingsText.h"
#include "Utf8.h"

// Turns settings into UTF-8 bytes and writes them, or any other bytes, to a file addressed by a
// pair of paths. Messages use the shown path and file calls the access path, so both must name the
// same file. Each write yields an exit status, which ReplaceSettings uses to stop before the
// settings are touched when their backup fails.
CTarget MakeTarget(const CString& strDisc, const CString& strDiscPath, const CString& strName)
{
    return CTarget{JoinPath(strDisc, strName), JoinPath(strDiscPath, strName)};
}

int WriteTarget(const CTarget& target, const char* pBytes, size_t nBytes)
{
    DWORD dwError = WriteFileAtomically(target.strAccess, pBytes, nBytes);
    if (dwError == 0)
        return kExitClean;
    WriteErrorLine(QuoteVisibly(target.strShown) + " cannot be written (" +
                   DescribeSystemError(dwError) + "); it was left as it was.");
    return kExitErrors;
}

int WriteTarget(const CTarget& target, const CArray<char>& bytes)
{
    return WriteTarget(target, bytes.GetData(), size_t(bytes.GetSize()));
}

int RefuseUnreadableTarget(const CTarget& target, DWORD dwError)
{
    WriteErrorLine(QuoteVisibly(target.strShown) + " cannot be read (" + DescribeSystemError(dwError) +
                   "); it was left as it was.");
    return kExitErrors;
}

CTarget GetBackupTarget(const CTarget& target)
{
    // The ending goes on both paths, so a failed backup is reported under the backup's own name.
    return CTarget{target.strShown + kBackupEnding, target.strAccess + kBackupEnding};
}

CString DescribeBackup(const CTarget& target)
{
    return "the old file is " + QuoteVisibly(GetBackupTarget(target).strShown) +
           " (delete it before you make the disc)";
}

int ReplaceSettings(const CTarget& target, const CArray<BYTE>* pOldBytes, const CSettingsText& settings)
{
    // Null means that no backup is made; an empty array still writes an empty one.
    if (pOldBytes != nullptr) {
        int nExit = WriteTarget(GetBackupTarget(target), reinterpret_cast<const char*>(pOldBytes->GetData()),
                                size_t(pOldBytes->GetSize()));
        if (nExit != kExitClean)
            return nExit;
    }
    CArray<BYTE> bytes;
    EncodeSettings(settings, bytes);
    return WriteTarget(target, reinterpret_cast<const char*>(bytes.GetData()), size_t(bytes.GetSize()));
}

void EncodeSettings(const CSettingsText& settings, CArray<BYTE>& bytes)
{
    CString strText = ComposeSettings(settings.strLanguage, settings.strViewerType, settings.astrEntries);
    CArray<char> utf8;
    AppendUtf8(utf8, strText.GetString(), strText.GetLength());
    // Drops what the caller's array held, since the loop below only appends.
    bytes.RemoveAll();
    // The cast keeps each bit pattern where char is signed: é is C3 A9, and its first char, -61,
    // becomes 195.
    for (INT_PTR i = 0; i < utf8.GetSize(); ++i)
        bytes.Add(BYTE(utf8[i]));
}

CString DescribeWrittenSettings(const CTarget& target, INT_PTR nDocuments)
{
    // Without full stop or line end, because callers append counts or the backup's place.
    return u"Wrote " + QuoteVisibly(target.strShown) + u" with " + FormatNumber(nDocuments) + " documents";
}

// The header's extern declaration gives this const array external linkage, which the fix and init
// commands need to link.
const char16_t kDryRunLine[] = u"Dry run: nothing written.\n";
