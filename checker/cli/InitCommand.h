#pragma once
#include "CheckOptions.h"
#include "LoadedDisc.h"
#include "DiscWrite.h"
#include "PageMenuFile.h"

// What "init" was asked to do: its own options, and those of the check that
// follows (the disc, --menu, --json, --html).
struct CInitOptions : CCheckOptions {
    CString strLanguage;    // --language; empty: "en", or with bUpdate the settings' own
    CString strViewerType;  // empty: chosen from what the disc holds
    CString strLabel;       // --label: the autorun entry's label; empty: the disc folder's name
    bool bAll;              // --all: also other document files, which pdf hands to the user's programs
    bool bForce;            // --force: replace the settings, or with bAutorun the autorun entry
    bool bAutorun;          // --autorun: also write the autorun entry
    bool bUpdate;           // --update: keep the settings' entries, add and drop documents
    bool bDryRun;           // --dry-run: with bUpdate, tell what would change and write nothing
    bool bPageMenu;         // --page-menu: also write the page menu
};

// Writes the menu's settings file from the documents on the disc, with
// bAutorun the autorun entry that starts the menu and with bPageMenu the
// page menu, then checks the disc; returns the exit status. Nothing is
// written when a file exists already and neither bForce nor bUpdate says
// what to do with it. bAutorun on a disc that has its settings writes the
// autorun entry alone, replacing one only with bForce, and leaves the
// settings byte for byte; so does bPageMenu without bForce, writing the page
// alone; the options that choose the settings' contents are then refused. A
// page menu on the disc is written anew whenever the settings are. With bUpdate the settings
// file is kept current instead (UpdateSettings), the old one kept beside it
// with ".bak" added to its name, and nothing is written when nothing would
// change; with bDryRun nothing is written and nothing checked. A label that
// a disc's volume label would cut is told, with what Windows shows.
int RunInit(const CInitOptions& options);

// What init is about to do, as PlanInit found it and told it (the viewer
// type chosen, with --update each entry added, dropped or renamed), for
// WriteInit; the guided run asks between the two.
struct CInitPlan {
    CString strDiscPath;     // the disc folder as the file functions take it
    CTarget settings;        // the settings file
    bool bKeepSettings = false;  // --autorun on a disc with settings: they stay byte for byte
    bool bKeepOld = false;   // the old settings are copied to the backup first
    CArray<BYTE> oldBytes;   // ...and these are their bytes
    CSettingsUpdate update;  // what the settings become; update.bChanged: whether they change
    CString strLanguage;     // the settings' language as the menu reads it, for the autorun entry
    CString strAutorunName;  // the autorun entry's file; empty: none is written
    CString strLabel;        // its label
    bool bWritePage = false;  // the page menu is written: asked for, or on the disc and the settings written
    CPageMenuPlan pageMenu;   // ...and what it holds
};

// Chooses the files of the disc read into memory (LoadDiscSettings), plans
// the settings and tells the user what changes, writing nothing; returns
// kExitClean, or the exit status after telling the user why not.
int PlanInit(const CInitOptions& options, const CLoadedDisc& loaded, CInitPlan& plan);

// Gives the new settings of the plan the language strLanguage ("en" or
// "ru"), as --language would have, and what follows from it: the autorun
// entry's action and the page menu. The guided run asks for it once the
// publisher has agreed to the settings.
void SetPlannedLanguage(const CInitOptions& options, const CLoadedDisc& loaded, const CString& strLanguage,
                        CInitPlan& plan);

// Writes what PlanInit planned (nothing with bDryRun, nor the settings when
// they do not change) and tells what it wrote. Returns kExitClean, or the
// exit status after telling the user which write failed.
int WriteInit(const CInitOptions& options, const CInitPlan& plan);
