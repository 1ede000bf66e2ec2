#pragma once
#include "CArray.h"
#include "CheckOptions.h"
#include "LoadedDisc.h"
#include "disc/DiscFiles.h"
#include "findings/ImageFindings.h"
#include "report/DiscReport.h"

// The check of a disc read into memory, for every command that checks one:
// check itself, init and fix after their writing, fix before it, the image
// check and the guided run.

// Reads the menu's settings file of the disc being checked, whole, as the
// menu reads it: a disc folder's through the menu's own code, an image's
// from the image.
class CSettingsReader {
public:
    // Returns 0, or the error code of why the file cannot be read whole.
    virtual DWORD ReadSettings(const CDiscNode* pSettings, CArray<BYTE>& bytes) = 0;

protected:
    ~CSettingsReader() {}
};

// Checks the disc read into memory as the options ask, its settings file
// read through settings and its other files through files, and fills the
// report, the edits that clear its findings planned (PlanFixes); for either
// kind of disc, pImage telling what else a disc image holds (null for a
// folder).
void CheckLoadedDisc(const CCheckOptions& options, const CDiscTree& disc, CDiscFiles& files,
                     CSettingsReader& settings, const CImageInput* pImage, CDiscReport& report);

// Checks the disc folder read into memory (LoadDisc, which gave strDiscPath)
// as CheckLoadedDisc does, but with the settings file holding the bytes.
void CheckFolderWithSettings(const CCheckOptions& options, const CDiscTree& disc, const CString& strDiscPath,
                             const CArray<BYTE>& settingsBytes, CDiscReport& report);

// Checks the disc folder read into memory (LoadDiscSettings) as
// CheckLoadedDisc does, its files read on this machine, and fills the
// report, writing nothing.
void CheckLoadedFolder(const CCheckOptions& options, const CLoadedDisc& loaded, CDiscReport& report);
