// The same fact in the same words in the text report and on the page: the
// notes beside a start and the room the medium leaves.
#include "report/ReportWords.h"
#include "report/Reports.h"
#include "TestText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class CStringSink : public CReportSink {
public:
    void Write(const CString& strText) override { m_str += strText.GetString(); }
    std::u16string m_str;
};

struct CReportTexts {
    std::u16string strText;
    std::u16string strPage;
};

CReportTexts WriteReports(const CDiscReport& report)
{
    CStringSink text;
    CStringSink page;
    WriteTextReport(u"disc", report, text);
    WriteHtmlReport(u"disc", report, page);
    return {text.m_str, page.m_str};
}

bool Contains(const std::u16string& str, const std::u16string& strPart)
{
    return str.find(strPart) != std::u16string::npos;
}

// A report of two entries whose first item opens with the given notes.
void MakeOpeningReport(CDiscReport& report, bool bInstallerStep, bool bAssociation, bool bMissingViewerMessage)
{
    report.bSettingsRead = true;
    report.strLanguage = u"en";
    report.strViewerType = u"pptx";
    report.astrEntries.Add(u"a.pptx");
    report.astrEntries.Add(u"b.pptx");
    COpenRecord* pOpen = report.opens.Add(new COpenRecord{});
    pOpen->strPath = u"a.pptx";
    pOpen->iEntry = 1;
    pOpen->bInstallerStep = bInstallerStep;
    pOpen->bAssociation = bAssociation;
    pOpen->bMissingViewerMessage = bMissingViewerMessage;
    CLaunch* pStart = pOpen->starts.Add(new CLaunch{});
    pStart->strFile = u"\"<disc>\\Data\\Setup.exe\"";
    pStart->strDirectory = u"<disc>\\Data";
}

TEST(ReportWords, NotesBesideAStartInTextAndPage)
{
    const char16_t* const apszNotes[] = {kInstallerNote, kAssociationNote, kMissingViewerNote};
    for (int iCase = 0; iCase < 3; ++iCase) {
        CDiscReport report = {};
        MakeOpeningReport(report, iCase == 0, iCase == 1, iCase == 2);
        CReportTexts texts = WriteReports(report);
        for (int iNote = 0; iNote < 3; ++iNote) {
            std::u16string strNote = apszNotes[iNote];
            bool bNoted = iNote == iCase;
            std::string strName = DescribeText(strNote.c_str(), int(strNote.size()));
            EXPECT_EQ(Contains(texts.strText, u"(" + strNote + u")\n"), bNoted)
                << strName << " in the text report of case " << iCase;
            EXPECT_EQ(Contains(texts.strPage, u"<td colspan=\"4\">" + strNote + u"</td>"), bNoted)
                << strName << " on the page of case " << iCase;
        }
    }
}

TEST(ReportWords, RoomOnTheMediumInTextAndPage)
{
    const struct {
        uint64_t nDiscBytes;
        const char16_t* pszText;  // the medium's line in the text report
        const char16_t* pszPage;  // the medium's cell on the page, after its meter
    } kCases[] = {
        {1000000,
         u"  medium:  the disc fills 0.1 % of a cd of 737.3 MB (737,280,000 bytes), 736.3 MB (736,280,000 bytes) "
         u"free\n",
         u"</meter> 0.1 % of a cd of 737.3 MB (737,280,000 bytes), 736.3 MB (736,280,000 bytes) free</td>"},
        {800000000,
         u"  medium:  the disc fills 108.5 % of a cd of 737.3 MB (737,280,000 bytes): too large by 62.7 MB "
         u"(62,720,000 bytes)\n",
         u"</meter> 108.5 % of a cd of 737.3 MB (737,280,000 bytes): <span class=\"error\">too large by 62.7 MB "
         u"(62,720,000 bytes)</span></td>"},
    };
    for (const auto& c : kCases) {
        CDiscReport report = {};
        report.nDiscBytes = c.nDiscBytes;
        report.strMedium = u"cd";
        report.nMediumBytes = 737280000;
        CReportTexts texts = WriteReports(report);
        EXPECT_TRUE(Contains(texts.strText, c.pszText)) << c.nDiscBytes << " bytes";
        EXPECT_TRUE(Contains(texts.strPage, c.pszPage)) << c.nDiscBytes << " bytes";
    }
}

}  // namespace
