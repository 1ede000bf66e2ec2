#pragma once
#include "CString.h"
#include "disc/DiscTree.h"

// The disc and settings that the menu's own code sees while the checker runs
// it: the checker answers the menu's seams paths/FileSystem.h
// (FileSystem.cpp) and settings/AppSettings.h (AppSettings.cpp) from here.

// What the program's folder is called in every path the checker shows: the
// drive or folder the disc will be in is not known.
extern const char16_t kDiscPlaceholder[];

// The disc whose files FileExists looks for, and the menu program's name,
// which GetModulePath puts into the placeholder folder.
void SetCheckedDisc(const CDiscTree* pDisc, const CString& strMenuName);
// The settings that GetLanguage and GetViewerType give. The list of
// documents is asked for only by the menu's dialog, which the checker has not.
void SetCheckedSettings(const CString& strLanguage, const CString& strViewerType);
// The disc's file or folder at a path that starts with the placeholder
// folder, or null.
const CDiscNode* FindOnCheckedDisc(const CString& strPath);
