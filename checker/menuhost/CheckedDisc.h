#pragma once
#include "CString.h"
#include "disc/DiscTree.h"

// The disc and settings that the menu's own code sees while the checker runs
// it. The checker answers the menu's seams from here: paths/FileSystem.h in
// FileSystem.cpp, settings/AppSettings.h in AppSettings.cpp and
// viewers/ViewerPlatform.h in ViewerPlatform.cpp.

// What the program's folder is called in every path the checker shows: the
// drive or folder the disc will be in is not known.
extern const char16_t kDiscPlaceholder[];

// The disc's file or folder at a path that starts with the placeholder
// folder, as the menu's code names it; null when there is none.
const CDiscNode* FindOnDisc(const CDiscTree& disc, const CString& strPath);

// The disc whose files FileExists looks for, and the menu program's name,
// which GetModulePath puts into the placeholder folder; null after the check.
void SetCheckedDisc(const CDiscTree* pDisc, const CString& strMenuName);
// The settings that GetLanguage and GetViewerType give; empty after the
// check. The list of documents is asked for only by the menu's dialog,
// which the checker has not.
void SetCheckedSettings(const CString& strLanguage, const CString& strViewerType);

// For the seams' files of this folder: FindOnDisc on the disc that
// SetCheckedDisc gave, or null while there is none.
const CDiscNode* FindOnCheckedDisc(const CString& strPath);
