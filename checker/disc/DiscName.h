#pragma once
#include "CString.h"

// The disc's name: the title of the report's page, the label that init
// writes into the autorun entry when none is given, and the volume label
// that tools/disc/make_master.py gives the master image (it reads the name
// from the JSON report).

// The disc folder's name as its path tells it: the path's last part once the
// "\" and "/" that end it are gone, without the blanks at its ends, which a
// label does not show. Empty where the path tells no name: ".", "..", a
// drive ("E:\", "E:", "\\?\E:\"), the root ("\", "/"), or blanks alone.
CString GetDiscFolderName(const CString& strDisc);

// The disc's name as Windows shows it: the autorun entry's label, else the
// disc folder's name; empty when neither tells one.
CString GetDiscName(const CString& strDisc, const CString& strAutorunLabel);

// Whether the autorun entry's label names the disc otherwise than its folder
// does, where both tell a name (strFolderName from GetDiscFolderName). The
// label is compared with the one init writes for that folder: its name
// whole, however much of it a volume label keeps (GetShownVolumeLabel), so
// that a long name that init wrote is never told apart from its folder's.
bool IsLabelOtherThanFolder(const CString& strLabel, const CString& strFolderName);
