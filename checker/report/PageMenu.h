#pragma once
#include "CStringArray.h"
#include "disc/DiscTree.h"
#include "menuhost/MenuPreview.h"
#include "Reports.h"

// The page menu: the menu of the settings as one HTML page at the disc's
// top, for readers without Windows. It shows the items of the menu's own
// grouping (PreviewMenu) in their order, a group as a list that <details>
// opens and closes, each document a link to its file as the disc spells its
// names, under the menu's caption and in its language, with a line for
// Windows users. One file that holds its style, loads nothing and runs
// nothing. Its writing and its reading back are here, in one place.

// The page's name for the menu of the language (as the settings give it):
// kRussianPageMenuName for "ru", kPageMenuName otherwise.
const char16_t* GetPageMenuName(const CString& strLanguage);

// The file of that page menu name at the disc's top, in any letter case,
// or null.
const CDiscNode* FindPageMenu(const CDiscTree& disc, const char16_t* pszName);

// Writes the page of the menu's items to the sink: the language and viewer
// type as the menu reads them; the documents linked to the files of the disc
// below the viewer type's documents folder, an item whose file is not there
// shown without a link; strMenuName the menu program that Windows users
// double-click. The same settings and disc give the same bytes.
void WritePageMenu(const CString& strLanguage, const CString& strViewerType, const COwnedArray<CMenuItem>& items,
                   const CDiscTree& disc, const CString& strMenuName, CReportSink& sink);

// The page of the settings file's bytes, as the menu reads them
// (ParseSettings, PreviewMenu), as UTF-8; returns its name for the
// settings' language (GetPageMenuName).
const char16_t* ComposePageMenu(const BYTE* pSettingsBytes, size_t nSettingsBytes, const CDiscTree& disc,
                     const CString& strMenuName, CArray<char>& bytes);

// An item of a page menu as the page holds it.
struct CPageMenuItem {
    CString strLine;  // its line of the page, which tells it whole
    int nLevel;       // 1 for the top
    CString strText;  // its text as the page shows it
    CString strPath;  // the disc's path its link leads to, with "\" between names; empty without a link
};

// Reads the items back from the page's bytes, in their order, as
// WritePageMenu writes them one a line. A page that another program wrote
// gives what its lines of that form hold.
void ReadPageMenuItems(const char* pBytes, size_t nBytes, COwnedArray<CPageMenuItem>& items);
