// Whole-file scans on an 80 MB profile (20000 traces of 1000 float samples): each scan against
// a bare ReadTrace pass over the same file in the same run. A row shows the MB/s of the scan,
// of the bare pass and their ratio (scan / bare); a ratio near 1 means the scan is one
// buffered pass and its arithmetic costs little. The file lies in the temporary folder.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/RecordFile.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "shell/scans/WholeFileScans.h"
#include "shell/testing/SyntheticProfile.h"

namespace {

using ScanBenchClock = std::chrono::steady_clock;

// At 158 header bytes plus 4 bytes per sample, a record takes 4158 bytes, so 20000 traces come to
// 83.16 million bytes.
constexpr int32_t kScanBenchTraces = 20000;
constexpr uint16_t kScanBenchSamples = 1000;

// The profile, written once and removed at exit.
class ScanBenchProfile {
 public:
  // mkdtemp writes the generated name over the X characters, so the pattern has to be a writable
  // string. If it fails, folder_ stays empty, no profile is written and the destructor has nothing
  // to remove.
  ScanBenchProfile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "sv_scan_bench_XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return;
    folder_ = pattern;
    data_ = folder_ + "/SCAN.DAT";
    shell::testprofile::WriteSyntheticProfile(
        data_, {.traces = kScanBenchTraces, .samples = kScanBenchSamples, .traceIncrement = 0.05F, .timeIncrement = 0.1F},
        [](int32_t t, shell::TTraceRecord& header, shell::SampleArray& samples) {
          // Integer division gives 24 consecutive traces the same number: traces 24 to 47 get 1,
          // traces 48 to 71 get 2.
          header.EnsembleNumber = t / 24;
          // Samples are indexed from 1. A step of 0.3 rad per sample makes a period of about 21
          // samples, hence roughly 95 zero crossings in each trace, and the 0.01 * t phase makes
          // neighbouring traces differ slightly.
          for (int32_t i = 1; i <= kScanBenchSamples; ++i) samples[i] = std::sin(0.3f * i + 0.01f * t) * 1000;
        });
  }
  ~ScanBenchProfile() {
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }
  const std::string& Data() const { return data_; }
  double Megabytes() const {
    return static_cast<double>(kScanBenchTraces) * (158 + 4 * kScanBenchSamples) / 1e6;
  }

 private:
  std::string folder_;
  std::string data_;
};

const ScanBenchProfile& Profile() {
  // The static is built on the first call, shared by every benchmark in the run and destroyed at
  // exit, which is when its folder goes.
  static const ScanBenchProfile profile;
  return profile;
}

double SecondsOf(const std::function<void()>& run) {
  const auto start = ScanBenchClock::now();
  run();
  return std::chrono::duration<double>(ScanBenchClock::now() - start).count();
}

void BareReadPass() {
  // The header has to be read first, because the next line takes its trace count from the
  // FileHeader global that this call fills.
  shell::ReadDataFileHeader(Profile().Data());
  shell::ForEachTrace(Profile().Data(), shell::FileHeader.NumberOfTraces, [](int32_t) {});
}

void CompareWithBarePass(benchmark::State& state, const std::function<void()>& scan) {
  double scanSeconds = 0;
  double bareSeconds = 0;
  for (auto _ : state) {
    // Both passes run in every iteration, so their sums cover equal numbers of reads of the same
    // file.
    bareSeconds += SecondsOf(BareReadPass);
    const double seconds = SecondsOf(scan);
    scanSeconds += seconds;
    // Reporting the scan's time alone keeps the bare pass out of the row's time and out of the
    // library's choice of iteration count.
    state.SetIterationTime(seconds);
  }
  // The seconds are sums over all iterations, so the volume is multiplied by the iteration count
  // too. For the ratio the volume cancels: 0.04 s bare against 0.05 s scan gives 0.8.
  const double megabytes = Profile().Megabytes() * static_cast<double>(state.iterations());
  state.counters["scan_MB/s"] = megabytes / scanSeconds;
  state.counters["bare_MB/s"] = megabytes / bareSeconds;
  state.counters["ratio"] = bareSeconds / scanSeconds;
}

void BM_MeanAmplitudeAndAutoScale(benchmark::State& state) {
  CompareWithBarePass(state, [] {
    float mean = 0;
    shell::CalcMeanAmplitudeAndAutoScale(Profile().Data(), mean, false, {.AutoScale = true});
  });
}

void BM_ZeroCrossingFrequency(benchmark::State& state) {
  CompareWithBarePass(state, [] {
    float frequency = 0, maxAmplitude = 0, meanAmplitude = 0;
    int32_t periodSamples = 0;
    shell::EstimateFrequencyFromZeroCrossings(Profile().Data(), frequency, maxAmplitude, meanAmplitude, periodSamples);
  });
}

void BM_CountEnsembles(benchmark::State& state) {
  CompareWithBarePass(state, [] {
    int32_t runs = 0, maxRun = 0;
    shell::CountEnsembles(Profile().Data(), runs, maxRun);
  });
}

void BM_DetectTraceJumps(benchmark::State& state) {
  CompareWithBarePass(state, [] {
    // DetectTraceJumps works from the current header globals instead of reading the header itself.
    // Reading it here supplies them and makes the timed work include a header read, as the bare
    // pass does.
    shell::ReadDataFileHeader(Profile().Data());
    bool failed = false;
    shell::DetectTraceJumps(Profile().Data(), 3.0, failed);
  });
}

// UseManualTime makes the library take the value passed to SetIterationTime; without it the bare
// pass would be counted in the row as well.
BENCHMARK(BM_MeanAmplitudeAndAutoScale)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZeroCrossingFrequency)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountEnsembles)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DetectTraceJumps)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
