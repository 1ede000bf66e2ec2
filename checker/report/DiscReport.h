#pragma once
#include "COwnedArray.h"
#include "CStringArray.h"
#include "disc/ProgramHeader.h"
#include "disc/ImageSystems.h"
#include "menuhost/MenuPreview.h"
#include "menuhost/OpenRecord.h"

#include <stdint.h>

// Everything the check finds out about a disc, for the reports.

enum Severity { kError, kWarning, kNote };

// An edit that "Pagecheck fix" makes to clear a finding: of the settings
// file, or of the page menu beside it.
enum EditKind {
    kEditEntry,        // the entry's text becomes strText
    kEditLanguage,     // the language token becomes strText
    kEditViewerType,   // the viewer type token becomes strText
    kEditRemoveEntry,  // the entry goes
    kEditMoveEntry,    // the entry goes after entry iAfter, or first where iAfter is 0
    kEditArrange,      // the entries take the order of CDiscReport::aFixOrder
    kEditRemoveMark,   // the byte-order mark goes
    kEditConvert,      // the file is read in the code page strText and written as UTF-8
    kEditCut,          // the zero byte goes, with what follows it, which the menu never reads
    kEditDropInvalid,  // the bytes that belong to no UTF-8 character go
    kEditWritePage,    // the page menu strText is written anew from the settings, once they are fixed
    kEditRemovePage,   // the page menu strText, named for the menu of another language, goes
    kEditKindCount,
};

struct CSettingsEdit {
    EditKind kind;
    INT_PTR iEntry;  // the entry edited, 1 for the first; 0 for the other kinds
    INT_PTR iAfter;  // kEditMoveEntry's place
    CString strText;
};

// One of the entries that a finding standing for several concerns.
struct CFindingEntry {
    INT_PTR iEntry;
    CString strEntry;
    CString strPath;
};

struct CFinding {
    Severity severity;
    const char16_t* pszCode;  // stable, for scripts: "document-missing" and the like
    INT_PTR iEntry;           // 1 for the first document entry; 0 when it concerns none; the first of entries
    CString strEntry;         // the entry's text, when there is an entry
    CString strMessage;       // what the user will see, and how to fix it
    CString strPath;          // the disc file or folder it concerns, below the disc's top; or empty
    COwnedArray<CFindingEntry> entries;  // every entry, in order, where it stands for several (MergeFindings)
    COwnedArray<CSettingsEdit> edits;    // what "Pagecheck fix" does to clear it; none where no edit can

    CSettingsEdit& AddEdit(EditKind kind, INT_PTR iEditEntry = 0, const CString& strText = CString());
};

// A program at the disc's top, as its headers tell.
struct CProgramFacts {
    CString strName;
    CProgramHeader header;
};

struct CDiscReport {
    CString strMenuName;      // "Pagemere.exe" unless the menu was renamed
    CString strSettingsName;  // the menu's name with "ini" as extension
    bool bSettingsRead;
    CString strLanguage;    // as the menu reads it (ParseSettings)
    CString strViewerType;  // ...
    CStringArray astrEntries;      // as written, which is as the menu reads them
    CString strWrittenLanguage;    // the language as written, for the edits of fix
    CString strWrittenViewerType;  // the viewer type as written, ...
    COwnedArray<CMenuItem> items;
    COwnedArray<COpenRecord> opens;
    COwnedArray<CFinding> findings;
    uint64_t nDiscBytes;       // the sizes of all the disc's files
    INT_PTR nDiscFiles;
    bool bAutorun;             // an autorun.inf was read
    CString strAutorunStarts;  // its open= or shellexecute= command, as written
    CString strAutorunLabel;
    CString strAutorunIcon;
    CString strPageMenu;       // the page menu at the disc's top, as the disc spells its name, or empty
    CString strMedium;         // the medium of --media, or empty
    uint64_t nMediumBytes;     // its capacity
    COwnedArray<CProgramFacts> programs;  // the menu, then the other programs found there
    bool bImage = false;       // the disc was read from an image file
    CImageSystems image{};     // its file systems, when bImage

    // The order of the entries, by number, in which "Pagecheck fix" writes
    // them (kEditArrange); empty while it keeps their order.
    CArray<INT_PTR> aFixOrder;

    CFinding& AddFinding(Severity severity, const char16_t* pszCode, INT_PTR iEntry, const CString& strMessage,
                         const CString& strPath = CString());
    INT_PTR CountFindings(Severity severity) const;
    // What goes onto the medium: an image as it is, else the disc's files.
    uint64_t GetMasteredBytes() const { return bImage ? image.nImageBytes : nDiscBytes; }
};

// Makes one finding of those about entries that share their severity, code
// and message, and so their advice, and either all carry edits or none: it
// concerns the first entry and lists them all; their edits go with it. Run
// once the findings are complete.
void MergeFindings(CDiscReport& report);

// The order in which the reports list the findings: errors, then warnings,
// then notes; inside each those about no entry first, then by entry, and
// otherwise as found.
void OrderFindings(const CDiscReport& report, CArray<INT_PTR>& aOrder);
