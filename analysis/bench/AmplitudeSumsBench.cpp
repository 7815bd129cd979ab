// The amplitude sums of a 1 GB profile (32,768 traces of 8,192 float samples) written to a text
// file, beside a plain read pass over the same traces in the same run (goal: at most 1.2
// times). The profile and the sums file lie in the temporary folder.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "analysis/AmplitudeSums.h"
#include "platform/ReadAheadFile.h"
#include "platform/testing/BenchSupport.h"
#include "shell/profile/FileHeaderDefaults.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/testing/SyntheticProfile.h"

namespace {

using platform::testsupport::BenchClock;
using platform::testsupport::Median;
using platform::testsupport::MedianRatio;
using platform::testsupport::SecondsSince;

constexpr int32_t kSumsTraces = 32768;
constexpr int32_t kSumsSamples = 8192;

std::filesystem::path SumsBenchFolder() { return std::filesystem::temp_directory_path() / "sv_amplitude_sums_bench"; }

// The profile, written once; its header globals are current afterwards.
const std::string& SumsBenchProfile() {
  static const std::string path = [] {
    std::filesystem::create_directories(SumsBenchFolder());
    const std::string file = (SumsBenchFolder() / "LINE1.DAT").string();
    shell::SetFileHeaderDefaults();
    shell::FileHeaderGlobals& h = shell::FileHeader;
    h.NumberOfTraces = kSumsTraces;
    h.NumberOfSamples = kSumsSamples;
    h.DataFormat = 3;
    if (std::filesystem::exists(file) &&
        std::filesystem::file_size(file) == static_cast<uintmax_t>(kSumsTraces) * shell::TraceRecordLength()) {
      return file;
    }
    shell::testprofile::WriteSyntheticProfile(
        file, {.traces = kSumsTraces, .samples = kSumsSamples, .traceIncrement = 0.05F, .timeIncrement = 0.1F},
        [](int32_t t, shell::TTraceRecord&, shell::SampleArray& samples) {
          for (int32_t i = 1; i <= kSumsSamples; ++i) {
            samples[static_cast<size_t>(i)] = shell::testprofile::WanderingWavelet(t, i, kSumsSamples);
          }
        });
    return file;
  }();
  return path;
}

// Every trace read into the trace buffer, nothing else.
double PlainReadSeconds(const std::string& path) {
  const auto start = BenchClock::now();
  platform::ReadAheadFile file;
  file.Open(path, 0, int64_t{kSumsTraces} * shell::TraceRecordLength());
  float check = 0;
  for (int32_t t = 1; t <= kSumsTraces; ++t) {
    shell::ReadTrace(file, shell::Traces.TraceBuffer, kSumsSamples);
    check += shell::Traces.TraceBuffer[3];
  }
  benchmark::DoNotOptimize(check);
  return SecondsSince(start);
}

void BM_AmplitudeSumsOfOneGigabyteBesidePlainRead(benchmark::State& state) {
  const std::string& path = SumsBenchProfile();
  const std::string sums = (SumsBenchFolder() / "SUMS.txt").string();
  std::vector<double> ours, reference;
  for (auto _ : state) {
    reference.push_back(PlainReadSeconds(path));
    const auto start = BenchClock::now();
    const bool written = analysis::WriteAmplitudeSums(path, sums);
    ours.push_back(SecondsSince(start));
    if (!written) state.SkipWithError("no sums");
  }
  state.counters["sums_ms"] = 1000 * Median(ours);
  state.counters["plain_read_ms"] = 1000 * Median(reference);
  state.counters["sums_per_plain_read"] = MedianRatio(ours, reference);
}
BENCHMARK(BM_AmplitudeSumsOfOneGigabyteBesidePlainRead)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
