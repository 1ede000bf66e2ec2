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

// The path that init writes the named file to: that of the file on the disc
// when there is one in another letter case. Refused (empty) when the file
// exists and replacing was not asked for; the user has been told.
CString GetTargetPath(const CInitOptions& options, const CDiscTree& disc, const CString& strName)
{
    const CDiscNode* pExisting = disc.FindChild(disc.GetRoot(), strName);
    CString strPath = JoinPath(options.strDisc, pExisting != nullptr ? pExisting->strName : strName);
    if (pExisting != nullptr && !options.bForce) {
        WriteErrorOutput(u"Pagecheck: " + QuoteVisibly(strPath) +
                         u" exists already; give --force to replace it.\n");
        return CString();
    }
    return strPath;
}

bool WriteTarget(const CString& strPath, const CArray<char>& bytes)
{
    DWORD dwError = WriteFileAtomically(strPath, bytes.GetData(), size_t(bytes.GetSize()));
    if (dwError != 0) {
        WriteErrorOutput(u"Pagecheck: " + QuoteVisibly(strPath) + u" cannot be written (error " +
                         FormatNumber(dwError) + u"); it was left as it was.\n");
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
    int nExit = LoadDisc(options.strDisc, disc);
    if (nExit != kExitClean)
        return nExit;
    // The files keep the letter case they have on the disc.
    CString strPath = GetTargetPath(options, disc, GetSettingsPath(kMenuName));
    if (strPath.IsEmpty())
        return kExitErrors;
    CString strAutorunPath, strLabel;
    if (options.bAutorun) {
        strLabel = GetAutorunLabel(options);
        if (strLabel.IsEmpty()) {
            WriteErrorOutput(u"Pagecheck: the disc folder's name cannot be told from " +
                             QuoteVisibly(options.strDisc) + u"; give --label.\n");
            return kExitErrors;
        }
        strAutorunPath = GetTargetPath(options, disc, kAutorunName);
        if (strAutorunPath.IsEmpty())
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
    if (!WriteTarget(strPath, bytes))
        return kExitErrors;
    WriteOutput(u"Wrote " + QuoteVisibly(strPath) + u" with " + FormatNumber(astrEntries.GetSize()) +
                u" documents.\n");
    if (options.bAutorun) {
        CArray<char> autorun;
        EncodeAutorun(ComposeAutorun(kMenuName, strLabel, options.strLanguage), autorun);
        if (!WriteTarget(strAutorunPath, autorun))
            return kExitErrors;
        WriteOutput(u"Wrote " + QuoteVisibly(strAutorunPath) + u" with the label " + QuoteVisibly(strLabel) +
                    u".\n");
    }
    WriteOutput(u"\n");
    return RunCheck(CCheckOptions{options.strDisc, kMenuName, false, false, CString(), options.strHtml});
}
