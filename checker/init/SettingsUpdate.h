#pragma once
#include "CStringArray.h"
#include "disc/DiscTree.h"
#include "ListedDocuments.h"
#include "settings/SettingsText.h"

// The settings that "init --update" writes: those of the existing file kept
// current with the documents on the disc.

// The update of a settings file, and what it changed.
struct CSettingsUpdate {
    CSettingsText settings;    // what to write
    CStringArray astrAdded;        // in the draft's order, the renamed ones left out
    CStringArray astrDropped;      // in the file's order, the renamed ones left out
    CStringArray astrRenamedFrom;  // in the file's order, entries whose document was renamed...
    CStringArray astrRenamedTo;    // ...and the entries of their new names, one for each
    CString strViewerReason;   // why the viewer type was chosen; empty when it was not
    CString strMissingFolder;  // the documents folder, when it is missing and the entries were kept unseen
    CLeftOutDocuments leftOut; // the documents below that folder that init does not list (DraftEntries)
    bool bChanged;             // false: the file would be written as it is
};

// Keeps the settings current with the disc. From the old settings: the
// language and viewer type as written, unless strLanguage or strViewerType
// (empty when not given) names another, or the token is missing (then "en",
// or the type ChooseViewerType finds); every entry that still names a file
// or folder below the documents folder, as Windows finds it, with its text
// unchanged, whatever the document's type. The documents folder is that of
// the viewer type as the check reads it: without the blanks and line breaks
// around it, which stay in the text. Every document that DraftEntries would
// write and that no kept entry names, nor a folder entry above it, is added
// where CEntryPlaces puts it, in DraftEntries' order. A dropped entry and an
// added document in the same folder whose names are at most two edits apart
// (IsWithinTwoEdits) or differ only in their numbers are one document
// renamed, while the documents folder stays; each dropped entry is matched
// to one document, the closest names first. The new entry takes the old
// one's place where the menu shows it in order there, several at one place
// in the old entries' order. When the documents folder is missing, nothing
// below it can be told gone or new: every old entry is kept as written and
// nothing is added. pOld is null when there is no settings file: then every
// document is added.
void UpdateSettings(const CDiscTree& disc, const CSettingsText* pOld, const CString& strLanguage,
                    const CString& strViewerType, bool bAll, CSettingsUpdate& update);
