// The check of a disc: every group of findings, in the report's order.
#include "DiscCheck.h"

#include "disc/DiscAccess.h"
#include "Findings.h"
#include "InitAdvice.h"
#include "menuhost/CheckedDisc.h"
#include "paths/PathHelpers.h"
#include "report/TextFormat.h"
#include "settings/SettingsParser.h"
#include "Utf8.h"

namespace {

void RecordOpens(CDiscReport& report)
{
    if (report.astrEntries.GetSize() == 1) {
        // One document: the menu opens the entry itself, before any tree;
        // an entry that ends in "\" opens its folder.
        const CString& strEntry = report.astrEntries[0];
        COpenRecord* pRecord = report.opens.Add(new COpenRecord);
        RecordOpen(strEntry, *pRecord);
        pRecord->bFolderItem = strEntry[strEntry.GetLength() - 1] == u'\\';
        pRecord->iEntry = 1;
        return;
    }
    for (INT_PTR i = 0; i < report.items.GetSize(); ++i) {
        const CMenuItem& item = report.items[i];
        if (item.kind == kItemGroup)
            continue;
        COpenRecord* pRecord = report.opens.Add(new COpenRecord);
        RecordOpen(item.strPath, *pRecord);
        pRecord->bFolderItem = item.kind == kItemFolder;
        pRecord->iEntry = item.iEntry;
    }
}

// The number and sizes of the disc's files and the medium they go on.
void MeasureDisc(const CCheckInput& input, CDiscReport& report)
{
    const CMedium* pMedium = input.pMedium;
    report.strMedium = pMedium != nullptr ? CString(pMedium->pszName) : CString();
    report.nMediumBytes = pMedium != nullptr ? pMedium->nCapacity : 0;
    report.nDiscBytes = 0;
    report.nDiscFiles = 0;
    VisitFilesBelow(input.disc.GetRoot(), [&](const CDiscNode* pFile) {
        ++report.nDiscFiles;
        report.nDiscBytes += pFile->nSize;
        return false;
    });
}

// The programs, the settings and the menu they make.
void CheckMenu(const CCheckInput& input, CNamedBy& named, CDiscReport& report)
{
    const CString& strMenuName = input.strMenuName;
    report.strMenuName = strMenuName;
    report.strSettingsName = GetSettingsPath(strMenuName);
    report.bSettingsRead = false;

    CString strSettingsPath = input.pSettings != nullptr ? input.pSettings->strName : CString();
    if (!input.HasMenuProgram())
        report.AddFinding(kError, u"program-missing", 0,
                          "The disc has no menu program " + QuoteVisibly(strMenuName) +
                              " at its top, so there is nothing to start: copy it there.");
    FindProgramFaults(input, report);
    if (input.state == kSettingsMissing) {
        report.AddFinding(kError, u"settings-missing", 0,
                          "There is no settings file " + QuoteVisibly(report.strSettingsName) +
                              " beside the menu, so the menu shows an empty list in English: write one (" +
                              ComposeInitCommand(CString(), strMenuName, nullptr) + " writes it from the documents).");
        return;
    }
    // The tokens as written, kept for the edits of fix, then read as the
    // menu reads them (ParseSettings).
    CSettingsText tokens;
    if (input.state == kSettingsUnreadable || !SplitSettings(input.pSettingsBytes, input.nSettingsBytes, tokens)) {
        // Splitting fails only when the memory runs out.
        DWORD dwError = input.state == kSettingsUnreadable ? input.dwSettingsError : DWORD(ERROR_NOT_ENOUGH_MEMORY);
        report.AddFinding(kError, u"settings-unreadable", 0,
                          "The settings file " + QuoteVisibly(report.strSettingsName) + " cannot be read as a whole (" +
                              DescribeSystemError(dwError) +
                              "), so the menu shows an empty list in English: replace it with a small readable file.",
                          strSettingsPath);
        return;
    }
    report.bSettingsRead = true;
    report.strWrittenLanguage = tokens.strLanguage;
    report.strWrittenViewerType = tokens.strViewerType;
    TakeSettings(tokens, report.strLanguage, report.strViewerType, report.astrEntries);

    SetCheckedSettings(report.strLanguage, report.strViewerType);
    PreviewMenu(report.astrEntries, report.items);
    RecordOpens(report);

    // The findings about the settings' bytes and tokens concern the settings file.
    INT_PTR iFirstSettingsFinding = report.findings.GetSize();
    FindSettingsFaults(input.pSettingsBytes, input.nSettingsBytes, report);
    for (INT_PTR i = iFirstSettingsFinding; i < report.findings.GetSize(); ++i)
        report.findings[i].strPath = strSettingsPath;
    FindViewerFaults(input.disc, report);
    FindEntryFaults(input.disc, strSettingsPath, named, report);
    FindMenuFaults(report);
}

}  // namespace

CCheckInput::CCheckInput(const CDiscTree& disc, CDiscFiles& files, const CString& strMenuName)
    : disc(disc),
      files(files),
      strMenuName(strMenuName),
      pMenu(disc.FindChild(disc.GetRoot(), strMenuName)),
      pSettings(disc.FindChild(disc.GetRoot(), GetSettingsPath(strMenuName))),
      state(kSettingsMissing),
      dwSettingsError(0),
      pSettingsBytes(nullptr),
      nSettingsBytes(0),
      pMedium(nullptr)
{
}

void CheckDisc(const CCheckInput& input, CDiscReport& report)
{
    CNamedBy named(input.disc);
    // The menu's own code runs against the disc and its settings
    // (SetCheckedSettings, in CheckMenu) for the time of the check.
    SetCheckedDisc(&input.disc, input.strMenuName);
    CheckMenu(input, named, report);
    MeasureDisc(input, report);
    FindDiscFaults(input, named, report);
    CheckAutorun(input, report);
    CheckPageMenu(input, report);
    SetCheckedDisc(nullptr, CString());
    SetCheckedSettings(CString(), CString());
}
