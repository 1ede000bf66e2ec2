// Checking a disc of as many document entries as files (100,000, and a
// million to see how the time grows), held in memory, its menu program a
// small signed image, and writing each report (0 text, 1 JSON, 2 the HTML
// page); then writing each report alone, as UTF-8 bytes, of a disc checked
// once: build/native/tests/bench/check_benchmark
#include "findings/DiscCheck.h"
#include "ProgramImages.h"
#include "report/Reports.h"
#include "report/Utf8Sink.h"

#include <benchmark/benchmark.h>

#include <stdio.h>
#include <string>

namespace {

// Folders of 100 documents each, such as "F0042\D004217.pdf".
CString GetDocumentPath(int i)
{
    char sz[32];
    snprintf(sz, sizeof(sz), "F%04d\\D%06d.pdf", i / 100, i);
    CString str;
    for (const char* p = sz; *p != 0; ++p)
        str += char16_t(*p);
    return str;
}

std::string MakeSettings(int nDocuments)
{
    std::string strText = "ru;pdf";
    for (int i = 0; i < nDocuments; ++i) {
        CString strPath = GetDocumentPath(i);
        strText += ';';
        for (int j = 0; j < strPath.GetLength(); ++j)
            strText += char(strPath[j]);
    }
    return strText;
}

void FillDisc(CDiscTree& disc, int nDocuments)
{
    disc.AddFile(u"Pagemere.exe");
    disc.AddFile(u"Viewer\\KorvaneReader.exe");
    for (int i = 0; i < nDocuments; ++i)
        disc.AddFile(u"Data\\" + GetDocumentPath(i));
    disc.Seal();
}

// Counts what the reports write instead of writing it.
class CCountingSink : public CReportSink {
public:
    void Write(const CString& strText) override { m_nUnits += strText.GetLength(); }
    long long m_nUnits = 0;
};

void WriteReport(int nReport, const CDiscReport& report, CReportSink& sink)
{
    if (nReport == 0)
        WriteTextReport(u"disc", report, sink);
    else if (nReport == 1)
        WriteJsonReport(u"disc", report, sink);
    else
        WriteHtmlReport(u"disc", report, sink);
}

void Check(const CDiscTree& disc, CDiscFiles& files, const std::string& strSettings, CDiscReport& report)
{
    CCheckInput input(disc, files, u"Pagemere.exe");
    input.state = kSettingsRead;
    input.pSettingsBytes = reinterpret_cast<const BYTE*>(strSettings.data());
    input.nSettingsBytes = strSettings.size();
    CheckDisc(input, report);
}

void BM_CheckDisc(benchmark::State& state)
{
    CDiscTree disc;
    FillDisc(disc, int(state.range(1)));
    const std::string strSettings = MakeSettings(int(state.range(1)));
    program_images::CImageFile menu(program_images::MakeProgramImage(false, program_images::kGui, true));
    for (auto _ : state) {
        CDiscReport report;
        Check(disc, menu, strSettings, report);
        CCountingSink sink;
        WriteReport(int(state.range(0)), report, sink);
        benchmark::DoNotOptimize(sink.m_nUnits);
    }
}
BENCHMARK(BM_CheckDisc)
    ->ArgsProduct({{0, 1, 2}, {100000, 1000000}})
    ->ArgNames({"report", "documents"})
    ->Unit(benchmark::kMillisecond);

void BM_WriteReport(benchmark::State& state)
{
    CDiscTree disc;
    FillDisc(disc, int(state.range(1)));
    const std::string strSettings = MakeSettings(int(state.range(1)));
    program_images::CImageFile menu(program_images::MakeProgramImage(false, program_images::kGui, true));
    CDiscReport report;
    Check(disc, menu, strSettings, report);
    for (auto _ : state) {
        CUtf8Sink sink;
        WriteReport(int(state.range(0)), report, sink);
        state.counters["bytes"] = double(sink.GetBytes().GetSize());
    }
}
BENCHMARK(BM_WriteReport)
    ->ArgsProduct({{0, 1, 2}, {100000}})
    ->ArgNames({"report", "documents"})
    ->Unit(benchmark::kMillisecond);

void BM_BuildDiscInMemory(benchmark::State& state)
{
    for (auto _ : state) {
        CDiscTree disc;
        FillDisc(disc, 100000);
        benchmark::DoNotOptimize(disc.GetRoot());
    }
}
BENCHMARK(BM_BuildDiscInMemory)->Unit(benchmark::kMillisecond);

}  // namespace
