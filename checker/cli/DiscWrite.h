#pragma once
#include "CArray.h"
#include "init/SettingsUpdate.h"

// Writing the files at the disc's top, for init and fix alike: whole or not
// at all (WriteFileAtomically), at any path length, a failure told with the
// system's reason (a read-only file, a full disc...).

// A file written at the disc's top: the path the user reads (below the disc
// as given) and the path the file functions take (below the disc as
// LoadDisc gave it).
struct CTarget {
    CString strShown;
    CString strAccess;
};

CTarget MakeTarget(const CString& strDisc, const CString& strDiscPath, const CString& strName);

// Writes the bytes as the target. Returns kExitClean, or kExitErrors after
// telling the user why it cannot be written, and that it was left as it was.
int WriteTarget(const CTarget& target, const char* pBytes, size_t nBytes);
int WriteTarget(const CTarget& target, const CArray<char>& bytes);

// Tells the user that the target, which was to be read before it is
// written, cannot be read and why (dwError), and that it was left as it
// was; returns kExitErrors.
int RefuseUnreadableTarget(const CTarget& target, DWORD dwError);

// The target's name with ".bak" added, where the old settings are kept.
CTarget GetBackupTarget(const CTarget& target);
// Where the old settings were kept, and that the backup must not go onto
// the medium (the check lists it as left over): for the line that tells
// what was written.
CString DescribeBackup(const CTarget& target);

// The settings file's bytes for the settings: one line of UTF-8
// (ComposeSettings).
void EncodeSettings(const CSettingsText& settings, CArray<BYTE>& bytes);

// The start of the line that tells the settings file written: "Wrote
// "DISC\Pagemere.ini" with 25 documents".
CString DescribeWrittenSettings(const CTarget& target, INT_PTR nDocuments);
// The line of a dry run, which writes nothing.
extern const char16_t kDryRunLine[];

// Writes the settings as the settings file (EncodeSettings); with pOldBytes first the old file's bytes to its backup
// (GetBackupTarget), so that whatever fails after that, one of the two
// holds what it held. Returns WriteTarget's exit status of the write that
// failed, or kExitClean.
int ReplaceSettings(const CTarget& target, const CArray<BYTE>* pOldBytes, const CSettingsText& settings);
