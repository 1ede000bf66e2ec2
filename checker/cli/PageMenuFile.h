#pragma once
#include "COwnedArray.h"
#include "DiscWrite.h"
#include "disc/DiscTree.h"

// The page menu that init, fix and the guided run write at the disc's top,
// beside the settings (ComposePageMenu), whole or not at all: under the
// name of the settings' language, those named for another language removed
// once it is written.

// What writing the page menu does.
struct CPageMenuPlan {
    CTarget page;                  // the page of the settings' language, in the letter case of one there
    CArray<char> bytes;            // what it gets
    COwnedArray<CTarget> removed;  // the pages named for another language
    bool bCurrent = false;         // the page holds these bytes already, and there is none to remove
};

// True when the disc holds a page menu under the name of either language.
bool HasPageMenu(const CDiscTree& disc);

// Plans the page menu of the settings file's bytes for the menu program
// strMenuName, on the disc read into memory from strDisc (LoadDisc, which
// gave strDiscPath), writing nothing.
void PlanPageMenu(const CString& strDisc, const CString& strDiscPath, const CDiscTree& disc,
                  const CArray<BYTE>& settingsBytes, const CString& strMenuName, CPageMenuPlan& plan);

// Writes the planned page and removes the others, and gives in strTold the
// lines that tell what it did, also where it stopped. Returns kExitClean,
// or kExitErrors after telling the user which write or removal failed.
int WritePageMenuFile(const CPageMenuPlan& plan, CString& strTold);
