#pragma once
#include "COwnedArray.h"
#include "viewers/Launch.h"

// What opening one menu item does, as the menu's own code does it with the
// checker's stand-ins for the system (ViewerPlatform.cpp): the starts in
// their order, and whether the missing-viewer message follows.
struct COpenRecord {
    CString strPath;             // the item's path, as Open hands it over
    INT_PTR iEntry;              // the entry it came from (1 for the first), or 0
    bool bFolderItem;            // a folder entry's item, which opens the folder
    COwnedArray<CLaunch> starts;
    bool bInstallerStep;         // the first start runs the installer and waits for it
    bool bAssociation;           // a start hands the document to its association
    bool bMissingViewerMessage;  // the user is told that the viewer is not found
};

// Opens the path as the menu does (ViewDocument) and fills the record. The
// checker's stand-ins answer each start from the disc in memory: a start of
// a file that is not there fails as "not found"; a machine without the 2010
// presentation viewer is assumed, and its installer is taken to have run.
void RecordOpen(const CString& strPath, COpenRecord& record);

// The record that the stand-ins of ViewerPlatform.cpp write each start into,
// or null for none; RecordOpen sets it around each open.
void SetOpenRecord(COpenRecord* pRecord);
