#pragma once
#include "CString.h"
#include "CArray.h"
#include "LoadedDisc.h"
#include "disc/DiscFiles.h"
#include "findings/ImageFindings.h"
#include "report/DiscReport.h"

// What "check" was asked to do; init and fix take these options too, for
// the check that follows their writing.
struct CCheckOptions {
    CString strDisc;
    CString strMenuName;  // "Pagemere.exe" unless --menu names another
    bool bJson;
    bool bStrict;
    CString strMedia;  // the medium the disc must fit on, or empty
    CString strHtml;   // --html: the file that gets the report as a page, or empty
};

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

// Checks the disc folder, or the disc image file, on this machine and
// writes the report to the standard output, and as a page to the file of
// strHtml when given; returns the exit status, kExitErrors also when the
// page cannot be written.
int RunCheck(const CCheckOptions& options);

// Checks the disc folder read into memory (LoadDiscSettings) as
// CheckLoadedDisc does, its files read on this machine, and fills the
// report, writing nothing.
void CheckLoadedFolder(const CCheckOptions& options, const CLoadedDisc& loaded, CDiscReport& report);

// Writes the report as a page to the file strPage, as every file the
// checker makes (WriteTarget): whole or not at all, at any path length;
// strDisc is the disc as the user named it. Returns kExitClean, or
// kExitErrors after telling why it cannot be written (a page there before
// is left as it was).
int WriteReportPage(const CString& strDisc, const CDiscReport& report, const CString& strPage);

// Writes the report of a check to the standard output, as text or JSON, and
// as a page when asked; returns the exit status of a check that found what
// the report holds.
int FinishCheck(const CCheckOptions& options, const CDiscReport& report);

// The check that follows what init or fix wrote at the top of the disc read
// into memory: the top listed again (ReloadDiscTop), then checked as
// RunCheck does, after a blank line unless its report is JSON.
int RunCheckAfterWriting(const CCheckOptions& options, CLoadedDisc& loaded);
