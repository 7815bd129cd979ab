// The sum spectrum of a 1 GB profile (32,768 traces of 8,192 float samples) beside a plain read
// pass over the same traces with the same real transforms (goal: at most 1.2 times), and the sum
// spectrum with the histogram beside the sum spectrum alone, in bytes read (goal: at most one
// further pass over the file) and time. The figures of each pair come from the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "analysis/ProfileSpectrum.h"
#include "platform/ReadAheadFile.h"
#include "platform/testing/BenchSupport.h"
#include "shell/numeric/Fft.h"
#include "shell/profile/FileHeaderDefaults.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/testing/SyntheticProfile.h"

namespace {

using platform::testsupport::BenchClock;
using platform::testsupport::BytesReadSoFar;
using platform::testsupport::Median;
using platform::testsupport::MedianRatio;
using platform::testsupport::SecondsSince;

// 32,768 traces of 8,192 four-byte samples make 1,073,741,824 bytes of samples, to which the trace
// headers are added.
constexpr int32_t kTraces = 32768;
constexpr int32_t kSamples = 8192;

// The profile, written once; its header globals are current afterwards.
const std::string& BenchProfile() {
  // The lambda runs at the first call in the process, so both benchmarks share one file and one
  // filling of the header globals.
  static const std::string path = [] {
    const auto folder = std::filesystem::temp_directory_path() / "sv_profile_spectrum_bench";
    std::filesystem::create_directories(folder);
    const std::string file = (folder / "LINE1.DAT").string();
    // TraceRecordLength takes no argument and works from the shared header, so the header must
    // describe this profile before the size check below. When the file is reused, nothing else
    // here fills it.
    shell::SetFileHeaderDefaults();
    shell::FileHeaderGlobals& h = shell::FileHeader;
    h.NumberOfTraces = kTraces;
    h.NumberOfSamples = kSamples;
    h.DataFormat = 3;
    h.TimeIncrement = 0.1F;
    // A file left by an earlier run is reused when its length fits; one cut short by an
    // interrupted run has another length and is written again. Only the length is compared, so
    // after a change to the samples the old file has to be deleted by hand.
    if (std::filesystem::exists(file) &&
        std::filesystem::file_size(file) == static_cast<uintmax_t>(kTraces) * shell::TraceRecordLength()) {
      return file;
    }
    shell::testprofile::WriteSyntheticProfile(
        file, {.traces = kTraces, .samples = kSamples, .traceIncrement = 0.05F, .timeIncrement = 0.1F},
        [](int32_t t, shell::TTraceRecord&, shell::SampleArray& samples) {
          // Samples are numbered from 1, so index 0 of the array is not set here.
          for (int32_t i = 1; i <= kSamples; ++i) samples[static_cast<size_t>(i)] = shell::testprofile::WanderingWavelet(t, i, kSamples);
        });
    return file;
  }();
  return path;
}

// Every trace read and given the same real transform, nothing else.
double ReadAndTransformSeconds(const std::string& path) {
  const auto start = BenchClock::now();
  platform::ReadAheadFile file;
  file.Open(path, 0, int64_t{kTraces} * shell::TraceRecordLength());
  const auto buffer = std::make_unique<shell::SampleArray>();
  float check = 0;
  for (int32_t t = 1; t <= kTraces; ++t) {
    shell::ReadTrace(file, shell::Traces.TraceBuffer, kSamples);
    // The transform overwrites its input, so it works on a copy; the + 1 on both sides skips the
    // unused element 0.
    std::copy_n(shell::Traces.TraceBuffer.begin() + 1, kSamples, buffer->begin() + 1);
    shell::RealFFT(*buffer, kSamples, 1);
    // One output value of each transform goes into a sum that is handed to DoNotOptimize, so the
    // compiler cannot drop the work as unused.
    check += (*buffer)[3];
  }
  benchmark::DoNotOptimize(check);
  return SecondsSince(start);
}

analysis::ProfileSpectrumResult Spectrum(const std::string& path, bool histogram) {
  analysis::SpectrumOptions options;
  if (histogram) options.Distribution = analysis::AmplitudeDistribution::Histogram;
  return analysis::ComputeProfileSpectrum(path, {1, kTraces, 1, kSamples}, options);
}

void BM_SumSpectrumOfOneGigabyteBesideReadAndTransform(benchmark::State& state) {
  const std::string& path = BenchProfile();
  std::vector<double> ours, reference;
  for (auto _ : state) {
    // Both sides are timed in turn within one iteration, so a slow change in the machine's load
    // touches the two halves of the ratio alike.
    reference.push_back(ReadAndTransformSeconds(path));
    const auto start = BenchClock::now();
    const analysis::ProfileSpectrumResult r = Spectrum(path, false);
    ours.push_back(SecondsSince(start));
    // A run that failed could end early and look fast, so it is reported as an error instead of a
    // good time.
    if (r.ReadFailed || r.SumSpectrumMax <= 0) state.SkipWithError("no spectrum");
  }
  state.counters["spectrum_ms"] = 1000 * Median(ours);
  state.counters["read_fft_ms"] = 1000 * Median(reference);
  state.counters["spectrum_per_read_fft"] = MedianRatio(ours, reference);
}
BENCHMARK(BM_SumSpectrumOfOneGigabyteBesideReadAndTransform)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_HistogramBesideSpectrumAlone(benchmark::State& state) {
  const std::string& path = BenchProfile();
  const double fileBytes = static_cast<double>(std::filesystem::file_size(path));
  std::vector<double> alone, withHistogram, passes;
  for (auto _ : state) {
    auto start = BenchClock::now();
    Spectrum(path, false);
    alone.push_back(SecondsSince(start));
    // The byte count is taken after the run without the histogram, so the difference covers the
    // second run alone. A run that reads the whole file twice gives 2.0 passes.
    const int64_t before = BytesReadSoFar();
    start = BenchClock::now();
    const analysis::ProfileSpectrumResult r = Spectrum(path, true);
    withHistogram.push_back(SecondsSince(start));
    passes.push_back(static_cast<double>(BytesReadSoFar() - before) / fileBytes);
    if (r.ClassCounts.empty()) state.SkipWithError("no histogram");
  }
  state.counters["spectrum_ms"] = 1000 * Median(alone);
  state.counters["with_histogram_ms"] = 1000 * Median(withHistogram);
  state.counters["histogram_per_spectrum"] = MedianRatio(withHistogram, alone);
  state.counters["file_passes_with_histogram"] = Median(passes);
}
BENCHMARK(BM_HistogramBesideSpectrumAlone)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
