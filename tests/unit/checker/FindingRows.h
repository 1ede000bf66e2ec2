#pragma once
// The rows of the findings' and the fix's tables: a settings file and a
// disc tree held in memory, checked as the checker checks a disc, and the
// settings that "Pagecheck fix" writes for them.
#include "findings/DiscCheck.h"
#include "report/DiscReport.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace finding_rows {

// What a row's files at the disc's top hold: an image, a text, or
// kUnreadable for a file that cannot be read. Files that a row gives nothing
// hold a signed 32-bit GUI program, autorun.inf an entry that starts the menu.
using CProgramFiles = std::map<std::string, std::string>;
extern const std::string kUnreadable;
extern const std::string kMenuAutorun;
// The sizes of a row's files, by path; others are empty.
using CFileSizes = std::map<std::string, uint64_t>;

struct CFindingsCase {
    const char* pszName;
    SettingsState state;
    std::string strSettings;
    std::vector<const char*> astrFiles;  // below the disc folder, "\" between names
    std::vector<std::string> astrExpected;
    CProgramFiles programs = {};
    CFileSizes sizes = {};
    const char16_t* pszMedium = nullptr;
    const char16_t* pszMenu = u"Pagemere.exe";
    const char16_t* pszFolder = u"";  // the disc folder's name; none, as for an image
    const char* pszPage = nullptr;               // the settings a page menu on the disc shows; null: none is there
    std::vector<const char*> astrPageFiles = {};  // the disc it was written on; empty: the row's
    const char16_t* pszPageName = nullptr;       // its name; null: the one of its settings' language
};

// A disc whose settings are clean but for what a row changes.
extern const std::vector<const char*> kPdfDisc;
extern const std::string kPdfSettings;

std::vector<const char*> With(std::vector<const char*> astrFiles, std::initializer_list<const char*> more);
std::vector<const char*> Without(std::vector<const char*> astrFiles, const char* pszFile);
// The text, ASCII alone (codes, program names), as a std::string.
std::string ToUtf8(const CString& str);

// The set-up of every test of the tables: checks the row's disc, whose
// files have the row's sizes (0 for the others), with its settings.
void CheckRow(const CFindingsCase& row, CDiscReport& report);
// The report's first finding with the code, or null.
const CFinding* FindFinding(const CDiscReport& report, const char16_t* pszCode);
// True when the text holds the part anywhere.
bool Contains(const CString& strText, const CString& strPart);
// What "Pagecheck fix" writes for the row's settings: the bytes of the
// file and the report of the check that plans it (after its bytes are
// mended, of the mended file).
std::string FixSettings(CFindingsCase row, std::unique_ptr<CDiscReport>& pReport);
// After "Pagecheck fix" a check of the row's disc has none of the findings
// that the fix cleared, and none that the disc did not have before.
void ExpectFixHolds(const CFindingsCase& row);

}  // namespace finding_rows
