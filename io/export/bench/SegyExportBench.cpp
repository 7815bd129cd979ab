// Export of a 1 GB float profile as big-endian SEG-Y with IEEE samples, beside the plain cost of
// its bytes measured in the same run: reading the profile and writing as many bytes as the SEG-Y
// file holds, made durable as the export makes its output. The counters give both rates in MB of
// profile per second and their ratio (export / plain).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "io/IoState.h"
#include "io/export/RecordFormatExport.h"
#include "io/import/SegyHeaders.h"
#include "io/import/bench/ConversionBench.h"
#include "platform/RecordFile.h"
#include "platform/testing/BenchSupport.h"
#include "platform/testing/TempFolder.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/testing/SyntheticProfile.h"

namespace {

using platform::testsupport::BenchClock;
using platform::testsupport::SecondsSince;

constexpr uint16_t kExportSamples = 512;
constexpr int64_t kProfileTraceBytes = shell::TraceRecordLengthFor(shell::DataFormatNewFloat, kExportSamples);
constexpr int64_t kProfileTraces = (int64_t{1} << 30) / kProfileTraceBytes;
constexpr int64_t kProfileBytes = kProfileTraces * kProfileTraceBytes;
constexpr int64_t kSegyBytes =
    io::SegyFileHeaderBytes + kProfileTraces * (io::SegyTraceHeaderBytes + 4 * int64_t{kExportSamples});

// The profile <folder>/BIG.00T with its header; the header globals describe it afterwards.
std::string WriteFloatProfile(const std::string& folder) {
  const std::string path = folder + "/BIG.00T";
  shell::FileHeader.TimeDimension = "ns";
  shell::FileHeader.DistanceDimension = "METER";
  shell::testprofile::WriteSyntheticProfile(
      path,
      {.traces = static_cast<int32_t>(kProfileTraces), .samples = kExportSamples, .format = shell::DataFormatNewFloat,
       .traceIncrement = 0.05F, .timeIncrement = 1000},  // 1 microsecond
      [](int32_t t, shell::TTraceRecord& header, shell::SampleArray& samples) {
        header.ShotX = 1000 + 0.05 * static_cast<double>(t);
        for (int32_t i = 1; i <= kExportSamples; ++i)
          samples[static_cast<size_t>(i)] = static_cast<float>((int64_t{t} * 7 + i * 13) % 20000) * 0.125F - 1250;
      });
  return path;
}

void BM_ExportSegyIeeeBigEndian1GB(benchmark::State& state) {
  platform::testsupport::TempFolder folder;
  const std::string profile = WriteFloatProfile(folder.Path());
  io::ExportSettings.ExportOutputFormat = "SEGY";
  io::ExportRun.SegyBigEndian = true;
  io::ExportControls.SegyIbmFormat = false;
  io::ExportRun.OutputFileName = folder / "BIG.SGY";
  double exportSeconds = 0;
  double plainSeconds = 0;
  for (auto _ : state) {
    auto start = BenchClock::now();
    io::bench::PlainReadAndWrite(profile, kProfileBytes, folder / "plain.out", kSegyBytes);
    plainSeconds += SecondsSince(start);
    std::filesystem::remove(folder / "plain.out");

    start = BenchClock::now();
    const bool written = io::ExportRecordFormat(profile, io::SegyExportCode);
    const double seconds = SecondsSince(start);
    exportSeconds += seconds;
    state.SetIterationTime(seconds);
    if (!written || static_cast<int64_t>(std::filesystem::file_size(folder / "BIG.SGY")) != kSegyBytes) {
      state.SkipWithError("the export did not complete");
      break;
    }
    std::filesystem::remove(folder / "BIG.SGY");
  }
  const double megabytes = static_cast<double>(state.iterations()) * static_cast<double>(kProfileBytes) / 1e6;
  state.counters["export_MB/s"] = megabytes / exportSeconds;
  state.counters["plain_MB/s"] = megabytes / plainSeconds;
  state.counters["ratio"] = plainSeconds / exportSeconds;
}

BENCHMARK(BM_ExportSegyIeeeBigEndian1GB)->UseManualTime()->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace
