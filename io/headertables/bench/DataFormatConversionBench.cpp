// The data-format rewrite of the file header dialog over a 1 GB profile of "new 16 bit integer"
// traces in the temporary folder, into "new 32 bit floating point" (which writes 1.85 GB),
// timed beside shell::CopyDataFile of the same profile in the same run (goal: at most 2 times).
// The counters show the seconds of each side and their ratio.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "io/headertables/DataFormatConversion.h"
#include "platform/testing/BenchSupport.h"
#include "platform/testing/TempFolder.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/DataFilesInMemoryCopies.h"
#include "shell/testing/SyntheticProfile.h"

namespace {

using platform::testsupport::BenchClock;
using platform::testsupport::SecondsSince;

// 1,000,000 16-bit traces of 422 samples: 1000 bytes a record, 1 GB.
constexpr int32_t ConversionTraces = 1000000;
constexpr uint16_t ConversionSamples = 422;

// Writes the profile; the header globals describe it afterwards.
void WriteConversionProfile(const std::string& path) {
  shell::testprofile::WriteSyntheticProfile(
      path, {.traces = ConversionTraces, .samples = ConversionSamples, .format = 2, .timeIncrement = 0.1F},
      [](int32_t t, shell::TTraceRecord& h, shell::SampleArray& s) {
        h.RecX = 0.1 * t;
        for (int32_t i = 1; i <= ConversionSamples; ++i) {
          s[static_cast<size_t>(i)] = shell::testprofile::WanderingWavelet(t, i, ConversionSamples);
        }
      });
}

void BM_DataFormatConversionBesideACopy1GB(benchmark::State& state) {
  const platform::testsupport::TempFolder folder;
  const std::string path = folder.Path() + "/LINE.DAT";
  WriteConversionProfile(path);
  for (auto _ : state) {
    const std::string copy = folder.Path() + "/COPY.DAT";
    auto start = BenchClock::now();
    shell::CopyDataFile(path, copy, false, 1, 1);
    const double copySeconds = SecondsSince(start);
    std::filesystem::remove(copy);

    start = BenchClock::now();
    const bool converted = headers::ConvertDataFileFormat(path, 3);
    const double convertSeconds = converted ? SecondsSince(start) : -1;

    state.SetIterationTime(convertSeconds);
    state.counters["s_copy"] = copySeconds;
    state.counters["s_convert"] = convertSeconds;
    state.counters["convert_ratio"] = convertSeconds / copySeconds;
  }
}

BENCHMARK(BM_DataFormatConversionBesideACopy1GB)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
