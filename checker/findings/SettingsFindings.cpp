// Findings about the settings file's bytes and its first two tokens.
#include "Findings.h"

#include "disc/Blanks.h"
#include "disc/DocumentTypes.h"
#include "disc/Windows1251.h"
#include "report/ReportWords.h"
#include "report/TextFormat.h"
#include "settings/SettingsText.h"
#include "Utf8.h"
#include "viewers/ViewerTypes.h"

#include <string.h>

namespace {

// Looks at the first and last character only; a blank between other characters does not count. The
// test for an empty string must come first, as both indexes need a character.
bool HasBlankAround(const CString& str)
{
    return !str.IsEmpty() && (IsBlank(str[0]) || IsBlank(str[str.GetLength() - 1]));
}

// The number of the token (1 for the language) in which the byte at the
// offset stands; tokens are the runs of bytes between ";".
INT_PTR GetTokenAt(const BYTE* pBytes, size_t nOffset)
{
    // Counts the starts of runs, so separators next to each other make no empty token: in
    // "ru;;pdf;x" the "x" at offset 8 is in token 3, not 4.
    INT_PTR nToken = 0;
    bool bInToken = false;
    // The byte at the offset is read too, so the offset must lie inside the bytes.
    for (size_t i = 0; i <= nOffset; ++i) {
        bool bSeparator = pBytes[i] == ';';
        if (!bSeparator && !bInToken)
            ++nToken;
        bInToken = !bSeparator;
    }
    return nToken;
}

// Looks for the zero byte first, because it ends the text that is then judged as UTF-8: broken
// bytes after it give no finding. One file can get both findings.
void FindByteFaults(const BYTE* pBytes, size_t nBytes, CDiscReport& report)
{
    const BYTE* pZero = static_cast<const BYTE*>(memchr(pBytes, 0, nBytes));
    // Without a zero byte the whole file is text. With one, this is also its offset: 6 for
    // "ru;pdf" followed by a zero.
    size_t nText = pZero != nullptr ? size_t(pZero - pBytes) : nBytes;
    if (pZero != nullptr)
        report.AddFinding(kWarning, u"zero-byte", 0,
                          "The settings file holds a zero byte at offset " + FormatNumber(nText) +
                              "; the menu ignores everything after it: remove it.")
            .AddEdit(kEditCut);
    // Offset 0 is a fault like any other; only a negative result means that the text is valid.
    // Just the first broken place is reported.
    long long iInvalid = FindInvalidUtf8(pBytes, nText);
    if (iInvalid >= 0) {
        INT_PTR nToken = GetTokenAt(pBytes, size_t(iInvalid));
        bool bWindows1251 = IsLikelyWindows1251(pBytes, nText);
        // Tokens 1 and 2 are the language and the viewer type, so token 3 is entry 1; a fault in
        // the first two gets 0, which stands for no entry.
        CFinding& finding = report.AddFinding(
            kError, u"invalid-utf8", nToken > 2 ? nToken - 2 : 0,
            "The settings file has a broken character at byte " + FormatNumber(iInvalid) +
                " (it is not valid UTF-8" +
                (bWindows1251 ? "; the file reads as Windows-1251, the encoding of a Russian Windows)"
                              : ")") +
                ", and the menu shows a replacement character there and finds no such document: " +
                (bWindows1251 ? "save the file in Notepad with the encoding \"UTF-8\"."
                              : "type the broken character there again, in Notepad."));
        // One edit or the other, never both. Either makes PlanFixes drop the edits of entries,
        // since the entries must be read again from the mended bytes.
        if (bWindows1251)
            finding.AddEdit(kEditConvert, 0, u"windows-1251");
        else
            finding.AddEdit(kEditDropInvalid);
    }
}

void FindLanguageFaults(const BYTE* pBytes, size_t nBytes, CDiscReport& report)
{
    // The language is judged without the mark, whose own finding removes it.
    bool bMark = GetUtf8MarkLength(pBytes, nBytes) > 0;
    // The mark is three bytes in the file but a single character in the decoded language, so one
    // character is cut.
    CString strLanguage = bMark ? report.strLanguage.Mid(1) : report.strLanguage;
    if (bMark) {
        // Decides how grave the mark is: before "ru" it turns the menu English, an error; before
        // "en" the menu is English anyway, a warning.
        bool bMeantRussian = IsRussian(strLanguage);
        report.AddFinding(bMeantRussian ? kError : kWarning, u"byte-order-mark", 0,
                          CString("The settings file starts with a byte-order mark, an invisible mark that "
                                  "Notepad can save at a file's start, which becomes part of the language") +
                              (bMeantRussian ? ", so the menu is English instead of Russian" : "") +
                              ": save it as UTF-8 without that mark (in Notepad: the encoding \"UTF-8\", "
                              "not \"UTF-8 with BOM\").")
            .AddEdit(kEditRemoveMark);
    }
    // As the viewer type's, a language of blanks and line breaks alone has no edit.
    CString strClean = CleanToken(strLanguage);
    if (HasBlankAround(strLanguage)) {
        CFinding& finding = report.AddFinding(kWarning, u"blank-around-token", 0,
                                              "The language " + QuoteVisibly(strLanguage) +
                                                  " has a blank at its start or end, which belongs to the language, "
                                                  "so the menu is English: remove the blank.");
        // The edit has no text yet: PlanFixes fills in the cleaned language.
        if (!strClean.IsEmpty())
            finding.AddEdit(kEditLanguage);
    }
    if (HasLineBreak(strLanguage)) {
        CFinding& finding =
            report.AddFinding(kWarning, u"line-break-in-token", 0,
                              "The language " + QuoteVisibly(strLanguage) +
                                  " holds a line break, so the menu is English: write the settings as one line.");
        // A line break inside the language can outlast the cleaning. The finding then stands
        // without an edit, because writing the cleaned text would not clear it.
        if (!strClean.IsEmpty() && !HasLineBreak(strClean))
            finding.AddEdit(kEditLanguage);
    }
    // Judged as the language will be once the mark, blanks and line breaks go.
    if (!strClean.IsEmpty() && strClean != kRussianLanguage && strClean != kEnglishLanguage)
        report.AddFinding(kWarning, u"language-not-recognised", 0,
                          "The language " + QuoteVisibly(strClean) +
                              " is neither \"ru\" nor \"en\"; the menu will be English: write \"ru\" or \"en\".");
}

void FindViewerTypeFaults(CDiscReport& report)
{
    const CString& strViewerType = report.strViewerType;
    CString strClean = CleanToken(strViewerType);
    // A type that its blank or line break alone makes unknown: that finding tells it.
    bool bCleanIsKnown = GetMeantViewerType(strViewerType) != strViewerType;
    // A type of blanks and line breaks alone has no edit: removing them
    // would leave no token, and the entries would move up into its place.
    if (HasBlankAround(strViewerType)) {
        // An error only where the blank is all that keeps the type from matching a viewer.
        // Otherwise a warning will do, as the check for an unknown type below has its own error.
        CFinding& finding = report.AddFinding(bCleanIsKnown ? kError : kWarning, u"blank-around-token", 0,
                                              "The viewer type " + QuoteVisibly(strViewerType) +
                                                  " has a blank at its start or end, which belongs to the type" +
                                                  (bCleanIsKnown ? ", so no viewer matches it" : "") +
                                                  ": remove the blank.");
        if (!strClean.IsEmpty())
            finding.AddEdit(kEditViewerType);
    }
    if (HasLineBreak(strViewerType)) {
        CFinding& finding = report.AddFinding(bCleanIsKnown ? kError : kWarning, u"line-break-in-token", 0,
                                              "The viewer type " + QuoteVisibly(strViewerType) +
                                                  " holds a line break, so no viewer matches it: write the "
                                                  "settings as one line.");
        // As for the language, a break that is still there after cleaning leaves the finding
        // without an edit.
        if (!strClean.IsEmpty() && !HasLineBreak(strClean))
            finding.AddEdit(kEditViewerType);
    }
    // Without entries there is no document to fail, so nothing is said. A type such as "pdf" with
    // a blank after it is left out too, as its error is already given above; a type unknown even
    // when cleaned gets this one.
    if (!report.astrEntries.IsEmpty() && FindViewerType(strViewerType) == nullptr && !bCleanIsKnown)
        report.AddFinding(kError, u"unknown-viewer-type", 0,
                          "The viewer type " + QuoteVisibly(strViewerType) +
                              " names no viewer, so every document shows " + kMissingViewerMessage + ": write " +
                              ListViewerTypeNames(u", ", u" or ") + u".");
}

}  // namespace

// The report's language, viewer type and entries must already be filled in from these same bytes:
// the bytes serve only to find the zero byte, broken characters and the mark.
void FindSettingsFaults(const BYTE* pBytes, size_t nBytes, CDiscReport& report)
{
    FindByteFaults(pBytes, nBytes, report);
    // Comes after the check of the bytes, so a file without tokens can still be told of a zero
    // byte.
    if (report.strLanguage.IsEmpty() && report.strViewerType.IsEmpty() && report.astrEntries.IsEmpty()) {
        report.AddFinding(kWarning, u"settings-empty", 0,
                          "The settings file holds no tokens, so the menu shows an empty list in English: "
                          "write language;viewer type;document;... into it.");
        // With no tokens there is no language or viewer type to judge.
        return;
    }
    FindLanguageFaults(pBytes, nBytes, report);
    FindViewerTypeFaults(report);
}
