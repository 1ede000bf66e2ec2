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

struct CFinding {
    Severity severity;
    const char16_t* pszCode;  // stable, for scripts: "document-missing" and the like
    INT_PTR iEntry;           // 1 for the first document entry; 0 when it concerns none
    CString strEntry;         // the entry's text, when there is an entry
    CString strMessage;       // what the user will see, and how to fix it
    CString strPath;          // the disc file or folder it concerns, below the disc's top; or empty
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
    CString strLanguage;
    CString strViewerType;
    CStringArray astrEntries;
    COwnedArray<CMenuItem> items;
    COwnedArray<COpenRecord> opens;
    COwnedArray<CFinding> findings;
    uint64_t nDiscBytes;       // the sizes of all the disc's files
    INT_PTR nDiscFiles;
    bool bAutorun;             // an autorun.inf was read
    CString strAutorunStarts;  // its open= or shellexecute= command, as written
    CString strAutorunLabel;
    CString strAutorunIcon;
    CString strMedium;         // the medium of --media, or empty
    uint64_t nMediumBytes;     // its capacity
    COwnedArray<CProgramFacts> programs;  // the menu, then the other programs found there
    bool bImage = false;       // the disc was read from an image file
    CImageSystems image{};     // its file systems, when bImage

    void AddFinding(Severity severity, const char16_t* pszCode, INT_PTR iEntry, const CString& strMessage,
                    const CString& strPath = CString());
    INT_PTR CountFindings(Severity severity) const;
    // What goes onto the medium: an image as it is, else the disc's files.
    uint64_t GetMasteredBytes() const { return bImage ? image.nImageBytes : nDiscBytes; }
};

// The order in which the reports list the findings: errors, then warnings,
// then notes; inside each those about no entry first, then by entry, and
// otherwise as found.
void OrderFindings(const CDiscReport& report, CArray<INT_PTR>& aOrder);
