// Export of a 1 GB 16-bit profile as "RADAN 16Bit" and as "PULSEEKKO", each beside the plain
// cost of its bytes measured in the same run (RecordExportBench.h).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "headers/IoState.h"
#include "io/export/PulseEkkoExport.h"
#include "io/export/RadanExport.h"
#include "io/export/RecordFormatExport.h"
#include "io/export/bench/RecordExportBench.h"
#include "platform/testing/BenchSupport.h"
#include "platform/testing/TempFolder.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/testing/SyntheticProfile.h"

namespace {

// Sizes a synthetic 16-bit profile to whole trace records, works out the exact length of each
// export from it and times both exports through one shared routine. The profile is written before
// the measuring loop starts, so building it is not timed. RunRadarExport then fills the io globals
// with the format, scaling and output names and hands over the expected length, which the loop
// compares with the file after each export.
constexpr uint16_t kRadarSamples = 512;  // a power of two: DZT scans are as long as the traces
constexpr int64_t kProfileTraceBytes = shell::TraceRecordLengthFor(shell::DataFormatNew16Bit, kRadarSamples);
// The division rounds down, so the profile holds whole records only and is at most 2^30 bytes
// long.
constexpr int64_t kProfileTraces = (int64_t{1} << 30) / kProfileTraceBytes;
constexpr int64_t kProfileBytes = kProfileTraces * kProfileTraceBytes;
constexpr int64_t kSampleBytes = 2 * int64_t{kRadarSamples};
// One header for the whole file, then 1024 bytes of samples a trace; the DT1 length below counts a
// header for each trace instead.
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
        // Whole numbers from -10000 to 9999 fit 16 bits; trace 1, sample 1 gets 7 + 13 - 10000 =
        // -9980.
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
  // Must be set before the measuring loop is called, which copies this name once at its start. The
  // length check and the removal after each export concern this file, not the second name below.
  io::ExportRun.OutputFileName = folder / output;
  io::ExportRun.OutputFileName2 = folder / "BIG.HD";
  io::bench::RunRecordExportBench(state, profile, kProfileBytes, code, outputBytes);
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
