#pragma once
#include "init/SettingsUpdate.h"
#include "report/DiscReport.h"

// The edits of the settings file that clear the check's findings, which
// "Pagecheck fix" makes.

// Completes the edits that the findings carry, once the check has found
// everything: the texts that each edited token gets (every edit of one
// entry gives it the same text: a corrected name, or else the entry
// without blanks and line breaks around it and with "\" for "/"); the order
// in which each folder's entries are one run, and an entry whose edit would
// split its folder where it stands moved, its finding's advice saying so;
// then merges the findings alike (MergeFindings). The edits of the
// language and the viewer type get them as the file writes them.
void PlanFixes(CDiscReport& report);

// The settings with every edit of the report made: the tokens as the check
// read them, edited, removed and arranged. The edits of bytes are not made
// here: the report to give is that of a check of the mended bytes
// (MendSettingsBytes). A language left empty is written "en", as the menu
// reads an empty one: a token of nothing would not be read at all, and the
// tokens after it would move up.
void ApplyFixes(const CDiscReport& report, CSettingsText& fixed);


// True for the edits of the page menu (kEditWritePage, kEditRemovePage),
// which fix makes after those of the settings: a finding carries either
// these or edits of the settings.
bool IsPageEdit(EditKind kind);

// The edit of the report of the kind, or null.
const CSettingsEdit* FindEdit(const CDiscReport& report, EditKind kind);

// True for the edits made on the settings' bytes before their tokens are
// read (MendSettingsBytes): kEditConvert, kEditDropInvalid, and kEditCut,
// which the mending also makes.
bool IsByteEdit(EditKind kind);

// The settings' bytes mended as the report's edits of bytes say, so that the
// file is checked again as the names were meant before its tokens are
// edited: the bytes up to the first zero byte, which the menu reads, read as
// Windows-1251 after a byte-order mark and written as UTF-8 (kEditConvert),
// or without the bytes
// that belong to no UTF-8 character (kEditDropInvalid). False, with mended
// untouched, when the report has neither edit.
bool MendSettingsBytes(const CDiscReport& report, const BYTE* pBytes, size_t nBytes, CArray<BYTE>& mended);
