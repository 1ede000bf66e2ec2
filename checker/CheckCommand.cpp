#include "CheckCommand.h"

#include "app/paths/PathHelpers.h"
#include "app/settings/SettingsFile.h"
#include "Console.h"
#include "ConsoleSink.h"
#include "DiscAccess.h"
#include "DiscCheck.h"
#include "Pagecheck.h"
#include "ScanDisc.h"
#include "TextFormat.h"

int RunCheck(const CCheckOptions& options)
{
    PathKind kind = GetPathKind(options.strDisc);
    if (kind != kPathFolder) {
        WriteErrorOutput(u"Pagecheck: " + QuoteVisibly(options.strDisc) +
                         (kind == kPathMissing ? u" does not exist.\n" : u" is a file, not a disc folder.\n"));
        return kExitUsage;
    }
    CDiscTree disc;
    if (!ScanDisc(options.strDisc, disc)) {
        WriteErrorOutput(u"Pagecheck: the folder " + QuoteVisibly(options.strDisc) + u" cannot be read.\n");
        return kExitErrors;
    }

    CDiscReport report;
    CString strSettingsName = ReplaceExtension(options.strMenuName, u"ini");
    const CDiscNode* pSettings = disc.FindChild(disc.GetRoot(), strSettingsName);
    CArray<BYTE> bytes;
    SettingsState state = kSettingsMissing;
    if (pSettings != nullptr)
        state = !pSettings->bFolder && ReadSettingsBytes(JoinPath(options.strDisc, pSettings->strName), bytes)
                    ? kSettingsRead
                    : kSettingsUnreadable;
    CheckDisc(disc, options.strMenuName, state, bytes.GetData(), size_t(bytes.GetSize()), report);

    CConsoleSink sink;
    if (options.bJson)
        WriteJsonReport(report, sink);
    else
        WriteTextReport(options.strDisc, report, sink);
    sink.Flush();

    bool bFailed = report.CountFindings(kError) > 0 || (options.bStrict && report.CountFindings(kWarning) > 0);
    return bFailed ? kExitErrors : kExitClean;
}
