#pragma once
#include "CString.h"

// The volume label of a disc as a master keeps it and Windows shows it.

// ISO 9660 keeps 32 bytes of the label's UTF-8, never part of a character,
// with the blanks at the end of a cut label dropped; Joliet, whose label
// Windows shows, the first 16 UTF-16 units of that, never half a pair.
// The JSON report gives it as "shownLabel", which tools/disc/make_master.py
// tells of a label it cuts.
CString GetShownVolumeLabel(const CString& strLabel);
// The most UTF-16 units of a label that Joliet keeps, and so that Windows
// shows: the characters that init's warning of a long label counts.
inline constexpr int kMaxJolietLabelUnits = 16;
