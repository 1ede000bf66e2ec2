/*
 * Turns the command line into the options of a check or an init, runs that command and gives the
 * program's exit status. RunPagecheck picks the command by the first argument, and the function
 * for that command hands its own option table to ParseArguments, which fills the options through
 * member pointers. RunCheck or RunInit starts only once the whole line is accepted; for init that
 * includes the rules on which options go together. A refused line is told on the error output
 * together with the usage. After the command, a failure to write the output can still turn a clean
 * status into an error.
 */
#include "Pagecheck.h"

#include "CheckCommand.h"
#include "InitCommand.h"
#include "disc/DiscAccess.h"
#include "disc/DiscNames.h"
#include "findings/Media.h"
#include "report/CheckerVersion.h"
#include "report/Console.h"
#include "viewers/ViewerTypes.h"

namespace {

const char16_t kHtmlRefusal[] = u"--html needs the file to write the page to.";
const char16_t kMenuRefusal[] = u"--menu needs the menu program's file name.";

CString GetUsage()
{
    // The media and viewer names come from the same tables that the options are tested against, so
    // they follow those tables. The option names are typed by hand here: a change to an option
    // table needs the same change in this text.
    return u"Usage: Pagecheck [check] DISC [--menu NAME.exe] [--media " + ListMediumNames(u"|") +
           u"] [--json] [--strict]\n"
           u"                     [--html FILE]\n"
           u"       Pagecheck init DISC [--language ru|en] [--viewer " +
           ListViewerTypeNames(u"|", u"|") +
           u"] [--all] [--force]\n"
           u"                     [--autorun [--label TEXT]] [--update [--dry-run]] [--menu NAME.exe]\n"
           u"                     [--json] [--html FILE]\n"
           u"       Pagecheck --version\n"
           u"DISC: the disc's folder or drive; a drive letter and a colon alone (E:) is the whole drive.\n"
           u"check: shows the menu of the disc folder DISC as the menu program will show it, and what is wrong;\n"
           u"       on Linux DISC may be a disc image file, read as Windows reads it.\n"
           u"init: writes Pagemere.ini from the documents on the disc (with --autorun also autorun.inf), then checks it;\n"
           u"      with --autorun on a disc that has its settings, writes only autorun.inf.\n"
           u"      --update keeps its entries, adds new documents, drops gone ones; --dry-run writes nothing.\n"
           u"--html FILE also writes the report as one page for a browser.\n"
           u"Exit status: 0 no error, 1 errors (with --strict also warnings), 2 wrong usage.\n";
}

int FailUsage(const CString& strProblem)
{
    // The status is returned so that a caller can refuse and leave in one statement.
    // ParseArguments ignores it and returns kRefused, which FinishUnparsed turns into the same
    // status.
    WriteErrorOutput(u"Pagecheck: " + strProblem + u"\n" + GetUsage());
    return kExitUsage;
}

bool IsAnyName(const CString& str)
{
    // An argument given as "" is refused like a missing one.
    return !str.IsEmpty();
}

bool IsLanguageName(const CString& str)
{
    return str == u"ru" || str == u"en";
}

// A label for the autorun entry: one line of text.
bool IsLabelText(const CString& str)
{
    for (int i = 0; i < str.GetLength(); ++i) {
        // Control characters are refused, line breaks among them: autorun.inf is read line by
        // line, so a break would end the label and start another line.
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
    // Exactly one of pbFlag and pstrValue is set, and ParseArguments tells the two kinds apart by
    // pbFlag alone. An option with a value also needs pfnAccepts, which is called without a test
    // for null.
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
    // Arguments are taken from left to right and the first help switch or refusal ends the
    // reading: "--help --bogus" shows the usage as asked, "--bogus --help" is refused.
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
            // The step to the value comes before the test for the end, so a trailing "--menu" is
            // refused without reading past the array. With three arguments and "--menu" at index
            // 2, iArg becomes 3, the size. The value is taken even when it starts with a dash, if
            // pfnAccepts allows it; an option given twice keeps its last value.
            if (++iArg == astrArgs.GetSize() || !pOption->pfnAccepts(astrArgs[iArg])) {
                FailUsage(pOption->strRefusal);
                return kRefused;
            }
            options.*pOption->pstrValue = astrArgs[iArg];
        } else if (strArg.GetLength() > 1 && strArg[0] == u'-') {
            // A lone "-" is no option and is taken as the disc. A folder whose name starts with a
            // dash has to be given with a path before it, such as "./-disc".
            FailUsage(u"unknown option " + strArg + u".");
            return kRefused;
        } else if (options.strDisc.IsEmpty()) {
            options.strDisc = strArg;
        } else {
            FailUsage(pszSecondDisc);
            return kRefused;
        }
    }
    // Also reached when the only disc argument was an empty string, since that leaves strDisc
    // empty.
    if (options.strDisc.IsEmpty()) {
        FailUsage(u"no disc folder given.");
        return kRefused;
    }
    return kParsed;
}

// The exit status of a command line that asked for the usage, which is then
// shown, or that was refused.
int FinishUnparsed(ParseResult result)
{
    // Called only when the result is not kParsed. A refusal has already been told with the usage;
    // usage that was asked for goes to the normal output and counts as success.
    if (result != kHelpAsked)
        return kExitUsage;
    WriteOutput(GetUsage());
    return kExitClean;
}

int RunInitArguments(const CStringArray& astrArgs)
{
    // The members inherited from CCheckOptions fit this table too, as a pointer to a base's member
    // converts to one of the derived struct.
    const COption<CInitOptions> aOptions[] = {
        {u"--all", &CInitOptions::bAll, nullptr, nullptr, CString()},
        {u"--force", &CInitOptions::bForce, nullptr, nullptr, CString()},
        {u"--autorun", &CInitOptions::bAutorun, nullptr, nullptr, CString()},
        {u"--update", &CInitOptions::bUpdate, nullptr, nullptr, CString()},
        {u"--dry-run", &CInitOptions::bDryRun, nullptr, nullptr, CString()},
        {u"--label", nullptr, &CInitOptions::strLabel, IsLabelText, u"--label takes one line of text."},
        {u"--language", nullptr, &CInitOptions::strLanguage, IsLanguageName, u"--language takes ru or en."},
        {u"--viewer", nullptr, &CInitOptions::strViewerType, IsViewerTypeName,
         u"--viewer takes " + ListViewerTypeNames(u", ", u" or ") + u"."},
        {u"--json", &CInitOptions::bJson, nullptr, nullptr, CString()},
        {u"--menu", nullptr, &CInitOptions::strMenuName, IsAnyName, kMenuRefusal},
        {u"--html", nullptr, &CInitOptions::strHtml, IsAnyName, kHtmlRefusal},
    };
    // The braces set each flag to false. They are needed because the flags have no initial values
    // of their own and parsing only ever sets them to true.
    CInitOptions options{};
    // Set before parsing, so that --menu replaces it.
    options.strMenuName = kMenuProgramName;
    ParseResult result =
        ParseArguments(astrArgs, 1, aOptions, u"only one disc folder can be written at a time.", options);
    if (result != kParsed)
        return FinishUnparsed(result);
    // The combinations are tested after the whole line is read, so the order of the options does
    // not matter. An empty label means that none was given, since IsLabelText refuses an empty
    // one.
    if (!options.strLabel.IsEmpty() && !options.bAutorun)
        return FailUsage(u"--label is the autorun entry's; give --autorun too.");
    if (options.bDryRun && !options.bUpdate)
        return FailUsage(u"--dry-run is --update's; give --update too.");
    // Because --dry-run needs --update, this rules out --dry-run with --force as well: without
    // --update that pair is refused by the test above, with it by this one.
    if (options.bUpdate && options.bForce)
        return FailUsage(u"give --update or --force, not both.");
    if (options.bDryRun && options.bJson)
        return FailUsage(u"--dry-run checks nothing, so it has no JSON to give; leave out --json.");
    return RunInit(options);
}

// iFirst is 1 after the word "check" and 0 when the line starts with the disc or an option.
int RunCheckArguments(const CStringArray& astrArgs, INT_PTR iFirst)
{
    const COption<CCheckOptions> aOptions[] = {
        {u"--json", &CCheckOptions::bJson, nullptr, nullptr, CString()},
        {u"--strict", &CCheckOptions::bStrict, nullptr, nullptr, CString()},
        {u"--menu", nullptr, &CCheckOptions::strMenuName, IsAnyName, kMenuRefusal},
        {u"--media", nullptr, &CCheckOptions::strMedia, IsMediumName, u"--media takes " + ListMediumNames(u", ") + u"."},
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
    // Only "--version" alone is answered here; with anything after it the line goes to the check,
    // whose table has no such option, and is refused. A disc folder named "init" can be checked as
    // "check init".
    if (astrArgs.GetSize() == 1 && astrArgs[0] == u"--version")
        WriteOutput(u"Pagecheck " + CString(GetCheckerVersion()) + u"\n");
    else if (astrArgs.GetSize() > 0 && astrArgs[0] == u"init")
        nExit = RunInitArguments(astrArgs);
    else
        nExit = RunCheckArguments(astrArgs, astrArgs.GetSize() > 0 && astrArgs[0] == u"check" ? 1 : 0);
    // An output cut short must not pass for a whole one.
    DWORD dwError = GetOutputError();
    // Asked after the command has returned, so that it covers what the command wrote as well as
    // the version and usage texts.
    if (dwError == 0)
        return nExit;
    WriteErrorOutput(u"Pagecheck: the output could not be written: " + DescribeSystemError(dwError) +
                     u". It is incomplete.\n");
    // A status that already tells of a failure is kept: 0 becomes 1, while 2 for wrong usage stays
    // 2.
    return nExit == kExitClean ? kExitErrors : nExit;
}
