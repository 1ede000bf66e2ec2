// The command line read into one of the three commands (check, init, fix), and the command run.
#include "Commands.h"

#include "CheckCommand.h"
#include "FixCommand.h"
#include "InitCommand.h"
#include "disc/DiscAccess.h"
#include "disc/DiscNames.h"
#include "findings/Media.h"
#include "paths/PathHelpers.h"
#include "report/CheckerVersion.h"
#include "report/Console.h"
#include "report/TextFormat.h"
#include "settings/SettingsText.h"
#include "viewers/ViewerTypes.h"
#include "Utf8.h"

namespace {

const char16_t kHtmlRefusal[] = u"--html needs the file to write the page to.";
const char16_t kMenuRefusal[] = u"--menu needs the menu program's file name.";

// The languages of the menu's texts, as --language takes them.
const char16_t* const kLanguageNames[] = {kRussianLanguage, kEnglishLanguage};

CString ListLanguageNames(const char16_t* pszBetween)
{
    CString strNames;
    for (const char16_t* pszName : kLanguageNames)
        strNames += (strNames.IsEmpty() ? CString() : CString(pszBetween)) + pszName;
    return strNames;
}

CString GetUsage()
{
    const CString strSettings = GetSettingsPath(kMenuProgramName);
    return "Usage: Pagecheck [check] DISC [--menu NAME.exe] [--media " + ListMediumNames(u"|") +
           "] [--json] [--strict]\n"
           "                     [--html FILE]\n"
           "       Pagecheck init DISC [--language " +
           ListLanguageNames(u"|") + "] [--viewer " + ListViewerTypeNames(u"|", u"|") +
           "] [--all] [--force]\n"
           "                     [--autorun [--label TEXT]] [--page-menu] [--update [--dry-run]] [--menu NAME.exe]\n"
           "                     [--json] [--html FILE]\n"
           "       Pagecheck fix DISC [--dry-run] [--menu NAME.exe]\n"
           "       Pagecheck --version\n"
           "DISC: the disc's folder or drive; a drive letter and a colon alone (E:) is the whole drive.\n"
           "check: shows the menu of the disc folder DISC as the menu program will show it, and what is wrong;\n"
           "       on Linux DISC may be a disc image file, read as Windows reads it.\n"
           "init: writes " +
           strSettings +
           " from the documents on the disc, then checks the disc; --update keeps\n"
           "      its entries, adds new documents, drops gone ones (--dry-run only tells); --force writes it anew;\n"
           "      --all also lists Word, Excel, text and web documents (viewer type pdf only). --autorun also\n"
           "      writes " +
           kAutorunName + u"; where " + strSettings + " exists, only " + kAutorunName +
           ". The label alone:\n"
           "      init DISC --autorun --label TEXT --force (the settings stay as they are).\n"
           "      --page-menu also writes the menu as one page for readers without Windows, " +
           QuoteVisibly(kPageMenuName) + "\n      (" + QuoteVisibly(kRussianPageMenuName) +
           " for a Russian menu); where " + strSettings +
           " exists, only the page, unless --update\n"
           "      or --force. A page on the disc is written anew whenever init or fix write the settings.\n"
           "fix: makes every edit of " +
           strSettings + " that the findings advise, keeps the old file as " + strSettings +
           ".bak,\n"
           "     then checks the disc; --dry-run only tells the edits.\n"
           "--html FILE also writes the report as one page for a browser.\n"
           "In Explorer, drag the disc folder onto Pagecheck.exe, or double-click it and choose the folder: it asks\n"
           "before it writes anything, then shows the report here and as a page in your browser.\n"
           "Exit status: 0 no error, 1 errors (with --strict also warnings), 2 wrong usage.\n";
}

int FailUsage(const CString& strProblem)
{
    WriteErrorLine(strProblem);
    WriteErrorOutput(GetUsage());
    return kExitUsage;
}

bool IsAnyName(const CString& str)
{
    return !str.IsEmpty();
}

bool IsLanguageName(const CString& str)
{
    for (const char16_t* pszName : kLanguageNames) {
        if (str == pszName)
            return true;
    }
    return false;
}

// A label for the autorun entry: one line of text.
bool IsLabelText(const CString& str)
{
    for (int i = 0; i < str.GetLength(); ++i) {
        if (str[i] < 0x20 || str[i] == 0x7F)
            return false;
    }
    return !str.IsEmpty();
}

bool IsMediumName(const CString& str)
{
    return FindMedium(str) != nullptr;
}

// A viewer type as init writes it: in the table's own letter case.
bool IsViewerTypeName(const CString& str)
{
    const CViewerType* pType = FindViewerType(str);
    return pType != nullptr && str == pType->pszName;
}

// One option of a command: a flag sets its bool; an option with a value sets
// its text from the next argument, which it must accept.
template <typename OPTIONS>
struct COption {
    const char16_t* pszName;
    bool OPTIONS::*pbFlag;
    CString OPTIONS::*pstrValue;
    bool (*pfnAccepts)(const CString& strValue);
    CString strRefusal;  // for a missing or refused value
};

// What every command takes as a request for the usage.
bool IsHelpSwitch(const CString& str)
{
    return str == u"--help" || str == u"-h" || str == u"/?";
}

enum ParseResult { kParsed, kHelpAsked, kRefused };

// Reads the arguments from iFirst on into the options: those of the table,
// and one disc folder (pszSecondDisc refuses another). On kRefused the
// user has been told why.
template <typename OPTIONS, int N>
ParseResult ParseArguments(const CStringArray& astrArgs, INT_PTR iFirst, const COption<OPTIONS> (&aOptions)[N],
                           const char16_t* pszSecondDisc, OPTIONS& options)
{
    for (INT_PTR iArg = iFirst; iArg < astrArgs.GetSize(); ++iArg) {
        const CString& strArg = astrArgs[iArg];
        if (IsHelpSwitch(strArg))
            return kHelpAsked;
        const COption<OPTIONS>* pOption = nullptr;
        for (const COption<OPTIONS>& option : aOptions) {
            if (strArg == option.pszName)
                pOption = &option;
        }
        if (pOption != nullptr && pOption->pbFlag != nullptr) {
            options.*pOption->pbFlag = true;
        } else if (pOption != nullptr) {
            if (++iArg == astrArgs.GetSize() || !pOption->pfnAccepts(astrArgs[iArg])) {
                FailUsage(pOption->strRefusal);
                return kRefused;
            }
            options.*pOption->pstrValue = astrArgs[iArg];
        } else if (strArg.GetLength() > 1 && strArg[0] == u'-') {
            FailUsage("unknown option " + strArg + u".");
            return kRefused;
        } else if (options.strDisc.IsEmpty()) {
            options.strDisc = strArg;
        } else {
            FailUsage(pszSecondDisc);
            return kRefused;
        }
    }
    if (options.strDisc.IsEmpty()) {
        FailUsage("no disc folder given.");
        return kRefused;
    }
    return kParsed;
}

// The exit status of a command line that asked for the usage, which is then
// shown, or that was refused.
int FinishUnparsed(ParseResult result)
{
    if (result != kHelpAsked)
        return kExitUsage;
    WriteOutput(GetUsage());
    return kExitClean;
}

int RunInitArguments(const CStringArray& astrArgs)
{
    const COption<CInitOptions> aOptions[] = {
        {u"--all", &CInitOptions::bAll, nullptr, nullptr, CString()},
        {u"--force", &CInitOptions::bForce, nullptr, nullptr, CString()},
        {u"--autorun", &CInitOptions::bAutorun, nullptr, nullptr, CString()},
        {u"--update", &CInitOptions::bUpdate, nullptr, nullptr, CString()},
        {u"--dry-run", &CInitOptions::bDryRun, nullptr, nullptr, CString()},
        {u"--page-menu", &CInitOptions::bPageMenu, nullptr, nullptr, CString()},
        {u"--label", nullptr, &CInitOptions::strLabel, IsLabelText, "--label takes one line of text."},
        {u"--language", nullptr, &CInitOptions::strLanguage, IsLanguageName, "--language takes " + ListLanguageNames(u" or ") + u"."},
        {u"--viewer", nullptr, &CInitOptions::strViewerType, IsViewerTypeName,
         "--viewer takes " + ListViewerTypeNames(u", ", u" or ") + u"."},
        {u"--json", &CInitOptions::bJson, nullptr, nullptr, CString()},
        {u"--menu", nullptr, &CInitOptions::strMenuName, IsAnyName, kMenuRefusal},
        {u"--html", nullptr, &CInitOptions::strHtml, IsAnyName, kHtmlRefusal},
    };
    CInitOptions options{};
    options.strMenuName = kMenuProgramName;
    ParseResult result =
        ParseArguments(astrArgs, 1, aOptions, u"only one disc folder can be written at a time.", options);
    if (result != kParsed)
        return FinishUnparsed(result);
    if (!options.strLabel.IsEmpty() && !options.bAutorun)
        return FailUsage("--label is the autorun entry's; give --autorun too.");
    if (options.bDryRun && !options.bUpdate)
        return FailUsage("--dry-run is --update's; give --update too.");
    if (options.bUpdate && options.bForce && !options.bAutorun)
        return FailUsage("--update keeps the settings and --force writes them anew: give one of them.");
    if (options.bDryRun && options.bJson)
        return FailUsage("--dry-run checks nothing, so it has no JSON to give; leave out --json.");
    return RunInit(options);
}

int RunFixArguments(const CStringArray& astrArgs)
{
    const COption<CFixOptions> aOptions[] = {
        {u"--dry-run", &CFixOptions::bDryRun, nullptr, nullptr, CString()},
        {u"--menu", nullptr, &CFixOptions::strMenuName, IsAnyName, kMenuRefusal},
    };
    CFixOptions options{};
    options.strMenuName = kMenuProgramName;
    ParseResult result =
        ParseArguments(astrArgs, 1, aOptions, u"only one disc folder can be fixed at a time.", options);
    return result == kParsed ? RunFix(options) : FinishUnparsed(result);
}

int RunCheckArguments(const CStringArray& astrArgs, INT_PTR iFirst)
{
    const COption<CCheckOptions> aOptions[] = {
        {u"--json", &CCheckOptions::bJson, nullptr, nullptr, CString()},
        {u"--strict", &CCheckOptions::bStrict, nullptr, nullptr, CString()},
        {u"--menu", nullptr, &CCheckOptions::strMenuName, IsAnyName, kMenuRefusal},
        {u"--media", nullptr, &CCheckOptions::strMedia, IsMediumName, "--media takes " + ListMediumNames(u", ") + u"."},
        {u"--html", nullptr, &CCheckOptions::strHtml, IsAnyName, kHtmlRefusal},
    };
    CCheckOptions options{};
    options.strMenuName = kMenuProgramName;
    ParseResult result =
        ParseArguments(astrArgs, iFirst, aOptions, u"only one disc folder can be checked at a time.", options);
    return result == kParsed ? RunCheck(options) : FinishUnparsed(result);
}

}  // namespace

int RunPagecheck(const CStringArray& astrArgs)
{
    int nExit = kExitClean;
    if (astrArgs.GetSize() == 1 && astrArgs[0] == u"--version")
        WriteOutput("Pagecheck " + CString(GetCheckerVersion()) + u"\n");
    else if (astrArgs.GetSize() > 0 && astrArgs[0] == u"init")
        nExit = RunInitArguments(astrArgs);
    else if (astrArgs.GetSize() > 0 && astrArgs[0] == u"fix")
        nExit = RunFixArguments(astrArgs);
    else
        nExit = RunCheckArguments(astrArgs, astrArgs.GetSize() > 0 && astrArgs[0] == u"check" ? 1 : 0);
    return FinishOutput(nExit);
}

int FinishOutput(int nExit)
{
    // An output cut short must not pass for a whole one.
    DWORD dwError = GetOutputError();
    if (dwError == 0)
        return nExit;
    WriteErrorLine("the output could not be written (" + DescribeSystemError(dwError) +
                   "). It is incomplete.");
    return nExit == kExitClean ? kExitErrors : nExit;
}
