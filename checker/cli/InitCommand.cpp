#include "InitCommand.h"

#include "disc/DiscAccess.h"
#include "init/AutorunDraft.h"
#include "init/SettingsDraft.h"
#include "Pagecheck.h"
#include "paths/PathHelpers.h"
#include "report/Console.h"
#include "report/TextFormat.h"
#include "Utf8.h"

namespace {

// Init writes the settings of the menu under its own name.
const char16_t kMenuName[] = u"Pagemere.exe";

// The name that init writes the named file under: that of the file on the
// disc when there is one in another letter case. Refused (empty) when the
// file exists and replacing was not asked for; the user has been told.
CString GetTargetName(const CInitOptions& options, const CDiscTree& disc, const CString& strName)
{
    const CDiscNode* pExisting = disc.FindChild(disc.GetRoot(), strName);
    if (pExisting != nullptr && !options.bForce) {
        WriteErrorOutput(u"Pagecheck: " + QuoteVisibly(JoinPath(options.strDisc, pExisting->strName)) +
                         u" exists already; give --force to replace it.\n");
        return CString();
    }
    return pExisting != nullptr ? pExisting->strName : strName;
}

// Writes the file of that name at the disc's top (strDiscPath as LoadDisc
// gave it); the user reads the path as given.
bool WriteTarget(const CInitOptions& options, const CString& strDiscPath, const CString& strName,
                 const CArray<char>& bytes)
{
    DWORD dwError = WriteFileAtomically(JoinPath(strDiscPath, strName), bytes.GetData(), size_t(bytes.GetSize()));
    if (dwError != 0) {
        WriteErrorOutput(u"Pagecheck: " + QuoteVisibly(JoinPath(options.strDisc, strName)) +
                         u" cannot be written (error " + FormatNumber(dwError) + u"); it was left as it was.\n");
        return false;
    }
    return true;
}

// The autorun entry's label: the one given, else the disc folder's name,
// which a path such as "." or a drive's root does not tell (then empty).
CString GetAutorunLabel(const CInitOptions& options)
{
    if (!options.strLabel.IsEmpty())
        return options.strLabel;
    CString strName = GetFileName(options.strDisc);
    if (strName == u"." || strName == u".." || strName.Find(u':') >= 0)
        return CString();
    return strName;
}

}  // namespace

int RunInit(const CInitOptions& options)
{
    CDiscTree disc;
    CString strDiscPath;
    int nExit = LoadDisc(options.strDisc, strDiscPath, disc);
    if (nExit != kExitClean)
        return nExit;
    // The files keep the letter case they have on the disc.
    CString strSettingsName = GetTargetName(options, disc, GetSettingsPath(kMenuName));
    if (strSettingsName.IsEmpty())
        return kExitErrors;
    CString strAutorunName, strLabel;
    if (options.bAutorun) {
        strLabel = GetAutorunLabel(options);
        if (strLabel.IsEmpty()) {
            WriteErrorOutput(u"Pagecheck: the disc folder's name cannot be told from " +
                             QuoteVisibly(options.strDisc) + u"; give --label.\n");
            return kExitErrors;
        }
        strAutorunName = GetTargetName(options, disc, kAutorunName);
        if (strAutorunName.IsEmpty())
            return kExitErrors;
    }

    CString strViewerType = options.strViewerType;
    if (strViewerType.IsEmpty()) {
        CString strReason;
        strViewerType = ChooseViewerType(disc, strReason);
        WriteOutput(u"Viewer type " + strViewerType + u": " + strReason + u".\n");
    }
    CStringArray astrEntries;
    DraftEntries(disc, strViewerType, options.bAll, astrEntries);
    CString strText = ComposeSettings(options.strLanguage, strViewerType, astrEntries);
    CArray<char> bytes;
    AppendUtf8(bytes, strText.GetString(), strText.GetLength());
    if (!WriteTarget(options, strDiscPath, strSettingsName, bytes))
        return kExitErrors;
    WriteOutput(u"Wrote " + QuoteVisibly(JoinPath(options.strDisc, strSettingsName)) + u" with " + FormatNumber(astrEntries.GetSize()) +
                u" documents.\n");
    if (options.bAutorun) {
        CArray<char> autorun;
        EncodeAutorun(ComposeAutorun(kMenuName, strLabel, options.strLanguage), autorun);
        if (!WriteTarget(options, strDiscPath, strAutorunName, autorun))
            return kExitErrors;
        WriteOutput(u"Wrote " + QuoteVisibly(JoinPath(options.strDisc, strAutorunName)) + u" with the label " + QuoteVisibly(strLabel) +
                    u".\n");
    }
    WriteOutput(u"\n");
    return RunCheck(CCheckOptions{options.strDisc, kMenuName, false, false, CString()});
}
