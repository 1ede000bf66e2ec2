// Findings about the programs at the disc's top, read from their PE headers:
// the menu must be a 32-bit Windows GUI program, and each shipped program
// should carry a signature.
#include "Findings.h"

#include "disc/DiscNames.h"
#include "report/TextFormat.h"
#include "Utf8.h"

namespace {

// Looked up by name among the direct children of the disc's root. They get the signature note
// alone: the rules on GUI and 32-bit programs apply to the menu program only.
const char16_t* const kOtherPrograms[] = {kLauncherName, kCheckerName};

// A menu that cannot be read now (locked, say) gives no finding: what it is
// is not known.
void FindMenuFormatFaults(const CProgramHeader& header, const CString& strName, CDiscReport& report)
{
    if (header.format == kProgramUnreadable)
        return;
    // The branches exclude each other, so the menu gets at most one finding about its format, the
    // gravest that fits: a 64-bit program without a GUI is told only that it is no GUI program.
    if (header.format == kProgramNotWindows)
        report.AddFinding(kError, u"program-not-windows", 0,
                          "The menu program " + QuoteVisibly(strName) +
                              " is not a Windows program, so Windows refuses to start it: copy Pagemere.exe "
                              "from the disc kit there.",
                          strName);
    else if (!header.bGui)
        report.AddFinding(kError, u"program-not-windows", 0,
                          "The menu program " + QuoteVisibly(strName) +
                              " is not a Windows GUI program, so it does not show the menu: copy Pagemere.exe "
                              "from the disc kit there.",
                          strName);
    else if (header.b64Bit)
        report.AddFinding(kWarning, u"program-64-bit", 0,
                          "The menu program " + QuoteVisibly(strName) +
                              " is a 64-bit program, so it does not start on 32-bit Windows: ship the 32-bit "
                              "Pagemere.exe of the disc kit, which starts on both.",
                          strName);
}

void FindUnsigned(const CProgramHeader& header, const CString& strName, CDiscReport& report)
{
    // A menu that is not a Windows program has its format error alone, without this note on top.
    if (header.format == kProgramWindows && !header.bSigned)
        report.AddFinding(kNote, u"unsigned-program", 0,
                          "The program " + QuoteVisibly(strName) +
                              " carries no digital signature, so Smart App Control, SmartScreen and "
                              "antivirus programs may block it or warn before it starts: sign it with your "
                              "code-signing certificate, as the guide's \"Signing\" tells. Pagecheck only sees "
                              "whether a signature is there; it does not check that it is valid.",
                          strName);
}

}  // namespace

// Reads each program's header once and takes both the facts kept in the report and the findings
// from that reading, the menu program first.
void FindProgramFaults(const CCheckInput& input, CDiscReport& report)
{
    const CDiscTree& disc = input.disc;
    const CDiscNode* pMenu = input.pMenu;
    if (input.HasMenuProgram()) {
        CProgramHeader header = ReadProgramHeader(input.files, pMenu);
        // Added before the header is judged, so a menu that cannot be read is still listed, though
        // no finding follows.
        report.programs.Add(new CProgramFacts{pMenu->strName, header});
        FindMenuFormatFaults(header, pMenu->strName, report);
        FindUnsigned(header, pMenu->strName, report);
    }
    for (const char16_t* pszName : kOtherPrograms) {
        const CDiscNode* pProgram = disc.FindChild(disc.GetRoot(), pszName);
        // The menu program may itself bear one of these names: comparing the nodes keeps it from
        // being listed and noted twice. A missing program, or a folder of that name, gives no
        // finding.
        if (pProgram != nullptr && pProgram != pMenu && !pProgram->bFolder) {
            CProgramHeader header = ReadProgramHeader(input.files, pProgram);
            report.programs.Add(new CProgramFacts{pProgram->strName, header});
            FindUnsigned(header, pProgram->strName, report);
        }
    }
}
