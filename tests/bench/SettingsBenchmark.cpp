// Parsing and reading a settings text of 10 MB with a million document
// entries: build/native/tests/bench/settings_benchmark
#include "settings/SettingsFile.h"
#include "settings/SettingsParser.h"

#include <benchmark/benchmark.h>

#include <stdio.h>
#include <stdlib.h>
#include <string>
#include <unistd.h>

namespace {

const int kEntries = 1000000;

// "ru;pdf" and a million entries of 10 bytes each, such as ";42\420042".
const std::string& LargeSettings()
{
    static const std::string s = [] {
        std::string strText = "ru;pdf";
        char szEntry[16];
        for (int i = 0; i < kEntries; ++i) {
            snprintf(szEntry, sizeof(szEntry), ";%02d\\%06d", i / 10000, i);
            strText += szEntry;
        }
        return strText;
    }();
    return s;
}

void ReportSize(benchmark::State& state, const std::string& strText)
{
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(strText.size()));
    state.counters["entries"] = kEntries;
}

void BM_ParseSettings(benchmark::State& state)
{
    const std::string& strText = LargeSettings();
    for (auto _ : state) {
        CString strLanguage;
        CString strViewerType;
        CStringArray astrDocuments;
        bool bParsed = ParseSettings(reinterpret_cast<const BYTE*>(strText.data()), strText.size(), strLanguage,
                                     strViewerType, astrDocuments);
        if (!bParsed || astrDocuments.GetSize() != kEntries)
            state.SkipWithError("the settings were not parsed");
        benchmark::DoNotOptimize(astrDocuments);
    }
    ReportSize(state, strText);
}
BENCHMARK(BM_ParseSettings)->Unit(benchmark::kMillisecond);

void BM_ReadSettingsFile(benchmark::State& state)
{
    const std::string& strText = LargeSettings();
    char szPath[] = "/tmp/settings-benchmark-XXXXXX";
    int fd = mkstemp(szPath);
    if (fd < 0 || write(fd, strText.data(), strText.size()) != ssize_t(strText.size())) {
        state.SkipWithError("cannot write the settings file");
        return;
    }
    close(fd);
    CString strPath;
    for (const char* pch = szPath; *pch != 0; ++pch)
        strPath += char16_t(*pch);

    for (auto _ : state) {
        CString strLanguage;
        CString strViewerType;
        CStringArray astrDocuments;
        if (!ReadSettingsFile(strPath, strLanguage, strViewerType, astrDocuments) ||
            astrDocuments.GetSize() != kEntries)
            state.SkipWithError("the settings file was not read");
        benchmark::DoNotOptimize(astrDocuments);
    }
    unlink(szPath);
    ReportSize(state, strText);
}
BENCHMARK(BM_ReadSettingsFile)->Unit(benchmark::kMillisecond);

}  // namespace
