// Export of a 1 GB float profile as big-endian SEG-Y with IEEE samples, beside the plain cost of
// its bytes measured in the same run (RecordExportBench.h).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "headers/IoState.h"
#include "io/export/RecordFormatExport.h"
#include "io/export/bench/RecordExportBench.h"
#include "io/import/SegyHeaders.h"
#include "platform/RecordFile.h"
#include "platform/testing/BenchSupport.h"
#include "platform/testing/TempFolder.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/testing/SyntheticProfile.h"

namespace {

// Times a single export setting on a synthetic float profile whose length and expected output
// length are both fixed at compile time. The profile is written first, outside the timed part; the
// settings go into the io globals, and the shared loop then runs the export and compares the
// length of its file with kSegyBytes.
constexpr uint16_t kExportSamples = 512;
constexpr int64_t kProfileTraceBytes = shell::TraceRecordLengthFor(shell::DataFormatNewFloat, kExportSamples);
constexpr int64_t kProfileTraces = (int64_t{1} << 30) / kProfileTraceBytes;
constexpr int64_t kProfileBytes = kProfileTraces * kProfileTraceBytes;
// Each trace takes a SEG-Y trace header and 512 samples of 4 bytes, 2048 bytes; the file header
// counts once.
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
        // Shot positions advance by the trace increment: trace 1 lies at 1000.05, trace 20 at
        // 1001.
        header.ShotX = 1000 + 0.05 * static_cast<double>(t);
        // Multiples of 0.125 from -1250 to 1249.875 are exact in a float; trace 1, sample 1 is 20
        // * 0.125 - 1250 = -1247.5.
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
  // IBM and IEEE samples both take 4 bytes, so the expected length does not depend on this choice.
  io::ExportControls.SegyIbmFormat = false;
  io::ExportRun.OutputFileName = folder / "BIG.SGY";
  io::bench::RunRecordExportBench(state, profile, kProfileBytes, io::SegyExportCode, kSegyBytes);
}

BENCHMARK(BM_ExportSegyIeeeBigEndian1GB)->UseManualTime()->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace
