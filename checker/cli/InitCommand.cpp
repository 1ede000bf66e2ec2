#include "InitCommand.h"

#include "disc/DiscAccess.h"
#include "init/SettingsDraft.h"
#include "Pagecheck.h"
#include "paths/PathHelpers.h"
#include "report/Console.h"
#include "report/TextFormat.h"
#include "Utf8.h"

namespace {

// Init writes the settings of the menu under its own name.
const char16_t kMenuName[] = u"Pagemere.exe";

}  // namespace

int RunInit(const CInitOptions& options)
{
    CDiscTree disc;
    int nExit = LoadDisc(options.strDisc, disc);
    if (nExit != kExitClean)
        return nExit;
    // The settings file keeps the letter case it has on the disc.
    CString strSettingsName = GetSettingsPath(kMenuName);
    const CDiscNode* pExisting = disc.FindChild(disc.GetRoot(), strSettingsName);
    CString strPath = JoinPath(options.strDisc, pExisting != nullptr ? pExisting->strName : strSettingsName);
    if (pExisting != nullptr && !options.bForce) {
        WriteErrorOutput(u"Pagecheck: " + QuoteVisibly(strPath) +
                         u" exists already; give --force to replace it.\n");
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
    DWORD dwError = WriteFileAtomically(strPath, bytes.GetData(), size_t(bytes.GetSize()));
    if (dwError != 0) {
        WriteErrorOutput(u"Pagecheck: " + QuoteVisibly(strPath) + u" cannot be written (error " +
                         FormatNumber(dwError) + u"); nothing was changed.\n");
        return kExitErrors;
    }
    WriteOutput(u"Wrote " + QuoteVisibly(strPath) + u" with " + FormatNumber(astrEntries.GetSize()) +
                u" documents.\n\n");
    return RunCheck(CCheckOptions{options.strDisc, kMenuName, false, false, CString()});
}
