// The words every report says of the same fact.
#include "ReportWords.h"

#include "TextFormat.h"

// Turns the facts of a disc report into short phrases that the report writers place among their
// own text. The functions keep no state: each reads the report or image it is given and builds its
// words from the size, share and count helpers of TextFormat. The phrases about the medium all
// compare the same two numbers, the mastered bytes and the medium's bytes, so they agree with one
// another.
const char16_t* GetSeverityName(Severity severity)
{
    return severity == kError ? u"error" : severity == kWarning ? u"warning" : u"note";
}

const char16_t* GetSeverityWord(Severity severity)
{
    return severity == kError ? u"Error" : severity == kWarning ? u"Warning" : u"Note";
}

CString DescribeFindingCounts(const CDiscReport& report, CountWrap wrap)
{
    // The rows stand in the order of the sentence, and each separator belongs to its row's place
    // in it, so moving a row means moving the separators too.
    static const struct {
        Severity severity;
        const char16_t* pszOne;
        const char16_t* pszMany;
        const char16_t* pszAfter;
    } kCounts[] = {
        {kError, u"error", u"errors", u", "},
        {kWarning, u"warning", u"warnings", u" and "},
        {kNote, u"note", u"notes", u""},
    };
    CString strCounts;
    for (const auto& count : kCounts) {
        INT_PTR nCount = report.CountFindings(count.severity);
        CString strCount = CountThings(nCount, count.pszOne, count.pszMany);
        // The separator is added after wrap has run, so it stays outside the markup put around a
        // count.
        strCounts += (wrap != nullptr ? wrap(count.severity, nCount, strCount) : strCount) + count.pszAfter;
    }
    return strCounts;
}

CString DescribeFill(const CDiscReport& report)
{
    // FormatShare divides by nMediumBytes, so it must not be zero here.
    return FormatShare(report.GetMasteredBytes(), report.nMediumBytes) + u" of a " + report.strMedium + u" of " +
           FormatSize(report.nMediumBytes);
}

bool IsTooLargeForMedium(const CDiscReport& report)
{
    // A disc that fills the medium to the last byte still fits.
    return report.GetMasteredBytes() > report.nMediumBytes;
}

CString DescribeRoom(const CDiscReport& report)
{
    uint64_t nBytes = report.GetMasteredBytes();
    // The sizes are unsigned, so the test picks the order of subtraction that cannot wrap below
    // zero. An exact fit gives "0 bytes free".
    return IsTooLargeForMedium(report) ? u"too large by " + FormatSize(nBytes - report.nMediumBytes)
                                       : FormatSize(report.nMediumBytes - nBytes) + u" free";
}

CString DescribeImage(const CImageSystems& image)
{
    // Why Windows reads that tree of the image.
    ImageTree tree = ChooseWindowsTree(image);
    const char16_t* pszReason = tree == kTreeUdf      ? u"which Windows prefers to the others"
                                : tree == kTreeJoliet ? u"since there is no UDF"
                                                      : u"since there is neither UDF nor Joliet";
    return FormatSize(image.nImageBytes) + u", " + DescribeImageSystems(image) + "; read as Windows reads it: " +
           GetTreeName(tree) + u", " + pszReason;
}

const char16_t kUsbStickNote[] =
    u"A USB stick offers no program when it is inserted: Windows 7 and later never autostart one from a stick.";

const char16_t kInstallerNote[] = u"Only on a machine without the 2010 viewer; the menu waits for the installer.";
const char16_t kAssociationNote[] =
    u"Opened with the program that the user's machine associates with the file type.";
// Joined to the note's words as the program is compiled.
#define MISSING_VIEWER_MESSAGE u"the \"Cannot find viewer\" message"
const char16_t kMissingViewerMessage[] = MISSING_VIEWER_MESSAGE;
const char16_t kMissingViewerNote[] = u"Then the user sees " MISSING_VIEWER_MESSAGE u".";
