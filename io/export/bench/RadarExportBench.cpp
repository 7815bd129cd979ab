// Export of a 1 GB 16-bit profile as "RADAN 16Bit" and as "PULSEEKKO", each beside the plain
// cost of its bytes measured in the same run: reading the profile and writing as many bytes as
// the export writes, made durable as the export makes its output. The counters give both rates
// in MB of profile per second and their ratio (export / plain).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "io/IoState.h"
#include "io/export/PulseEkkoExport.h"
#include "io/export/RadanExport.h"
#include "io/export/RecordFormatExport.h"
#include "io/import/bench/ConversionBench.h"
#include "platform/testing/BenchSupport.h"
#include "platform/testing/TempFolder.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/testing/SyntheticProfile.h"

namespace {

using platform::testsupport::BenchClock;
using platform::testsupport::SecondsSince;

constexpr uint16_t kRadarSamples = 512;  // a power of two: DZT scans are as long as the traces
constexpr int64_t kProfileTraceBytes = shell::TraceRecordLengthFor(shell::DataFormatNew16Bit, kRadarSamples);
constexpr int64_t kProfileTraces = (int64_t{1} << 30) / kProfileTraceBytes;
constexpr int64_t kProfileBytes = kProfileTraces * kProfileTraceBytes;
constexpr int64_t kSampleBytes = 2 * int64_t{kRadarSamples};
constexpr int64_t kDztBytes = io::RadanExportHeaderBytes + kProfileTraces * kSampleBytes;
constexpr int64_t kDt1Bytes = kProfileTraces * (io::PulseEkkoExportTraceHeaderBytes + kSampleBytes);

// The profile <folder>/BIG.00T with its header; the header globals describe it afterwards.
std::string WriteRadarProfile(const std::string& folder) {
  const std::string path = folder + "/BIG.00T";
  shell::FileHeader.TimeDimension = "ns";
  shell::FileHeader.DistanceDimension = "METER";
  shell::testprofile::WriteSyntheticProfile(
      path,
      {.traces = static_cast<int32_t>(kProfileTraces), .samples = kRadarSamples, .format = shell::DataFormatNew16Bit,
       .traceIncrement = 0.02F, .timeIncrement = 0.1F},
      [](int32_t t, shell::TTraceRecord& header, shell::SampleArray& samples) {
        header.Marker = t % 100 == 0 ? 1 : 0;
        for (int32_t i = 1; i <= kRadarSamples; ++i)
          samples[static_cast<size_t>(i)] = static_cast<float>((int64_t{t} * 7 + i * 13) % 20000 - 10000);
      });
  return path;
}

void RunRadarExport(benchmark::State& state, const char* format, int32_t code, const char* output, int64_t outputBytes) {
  platform::testsupport::TempFolder folder;
  const std::string profile = WriteRadarProfile(folder.Path());
  io::ExportSettings.ExportOutputFormat = format;
  io::ExportOptions.DataScaling = 1;
  io::ExportRun.OutputFileName = folder / output;
  io::ExportRun.OutputFileName2 = folder / "BIG.HD";
  double exportSeconds = 0;
  double plainSeconds = 0;
  for (auto _ : state) {
    auto start = BenchClock::now();
    io::bench::PlainReadAndWrite(profile, kProfileBytes, folder / "plain.out", outputBytes);
    plainSeconds += SecondsSince(start);
    std::filesystem::remove(folder / "plain.out");

    start = BenchClock::now();
    const bool written = io::ExportRecordFormat(profile, code);
    const double seconds = SecondsSince(start);
    exportSeconds += seconds;
    state.SetIterationTime(seconds);
    if (!written || static_cast<int64_t>(std::filesystem::file_size(folder / output)) != outputBytes) {
      state.SkipWithError("the export did not complete");
      break;
    }
    std::filesystem::remove(folder / output);
  }
  const double megabytes = static_cast<double>(state.iterations()) * static_cast<double>(kProfileBytes) / 1e6;
  state.counters["export_MB/s"] = megabytes / exportSeconds;
  state.counters["plain_MB/s"] = megabytes / plainSeconds;
  state.counters["ratio"] = plainSeconds / exportSeconds;
}

void BM_ExportRadan16Bit1GB(benchmark::State& state) {
  RunRadarExport(state, "RADAN 16Bit", io::RadanExportCode, "BIG.DZT", kDztBytes);
}

void BM_ExportPulseEkko1GB(benchmark::State& state) {
  RunRadarExport(state, "PULSEEKKO", io::PulseEkkoExportCode, "BIG.DT1", kDt1Bytes);
}

BENCHMARK(BM_ExportRadan16Bit1GB)->UseManualTime()->Iterations(3)->Unit(benchmark::kSecond);
BENCHMARK(BM_ExportPulseEkko1GB)->UseManualTime()->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace
