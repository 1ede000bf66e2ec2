// Checking a disc of 100,000 document entries and 100,000 files, held in
// memory, its menu program a small signed image, and writing both reports:
// build/native/tests/bench/check_benchmark
#include "DiscCheck.h"
#include "ProgramImages.h"
#include "Reports.h"

#include <benchmark/benchmark.h>

#include <stdio.h>
#include <string>

namespace {

const int kDocuments = 100000;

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

const std::string& Settings()
{
    static const std::string s = [] {
        std::string strText = "ru;pdf";
        for (int i = 0; i < kDocuments; ++i) {
            CString strPath = GetDocumentPath(i);
            strText += ';';
            for (int j = 0; j < strPath.GetLength(); ++j)
                strText += char(strPath[j]);
        }
        return strText;
    }();
    return s;
}

void FillDisc(CDiscTree& disc)
{
    disc.AddFile(u"Pagemere.exe");
    disc.AddFile(u"Viewer\\KorvaneReader.exe");
    for (int i = 0; i < kDocuments; ++i)
        disc.AddFile(u"Data\\" + GetDocumentPath(i));
    disc.Seal();
}

// Counts what the reports write instead of writing it.
class CCountingSink : public CReportSink {
public:
    void Write(const CString& strText) override { m_nUnits += strText.GetLength(); }
    long long m_nUnits = 0;
};

void BM_CheckDisc(benchmark::State& state)
{
    CDiscTree disc;
    FillDisc(disc);
    const std::string& strSettings = Settings();
    program_images::CImageFile menu(program_images::MakeProgramImage(false, program_images::kGui, true));
    for (auto _ : state) {
        CDiscReport report;
        CheckDisc(disc, menu, u"Pagemere.exe", kSettingsRead, reinterpret_cast<const BYTE*>(strSettings.data()),
                  strSettings.size(), report);
        CCountingSink sink;
        if (state.range(0) == 0)
            WriteTextReport(u"disc", report, sink);
        else
            WriteJsonReport(report, sink);
        benchmark::DoNotOptimize(sink.m_nUnits);
    }
}
BENCHMARK(BM_CheckDisc)->Arg(0)->Arg(1)->ArgName("json")->Unit(benchmark::kMillisecond);

void BM_BuildDiscInMemory(benchmark::State& state)
{
    for (auto _ : state) {
        CDiscTree disc;
        FillDisc(disc);
        benchmark::DoNotOptimize(disc.GetRoot());
    }
}
BENCHMARK(BM_BuildDiscInMemory)->Unit(benchmark::kMillisecond);

}  // namespace
