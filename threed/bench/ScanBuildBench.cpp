// The scan 3D-files of a 3D scan build beside a plain copy of their input in the same run: the
// analysis (the original 3D-file of 2 x 100 scans of 500 traces of 512 samples split into the
// two scan files) followed by the combination of the two into the final 3D-file, beside
// shell::CopyDataFile of the original 3D-file. Printed: both times and the ratio
// build / copy (goal: at most 3).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/testing/BenchSupport.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/DataFilesInMemoryCopies.h"
#include "shell/testing/SyntheticProfile.h"
#include "threed/ScanFileCombination.h"
#include "threed/ScanFileSplitting.h"

namespace {

using platform::testsupport::BenchClock;
using platform::testsupport::SecondsSince;

void BM_ScanAnalysisAndCombinationBesideACopy(benchmark::State& state) {
  constexpr int32_t kScans = 100, kTraces = 500;
  constexpr uint16_t kSamples = 512;
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "sv_threed_scan_build_bench";
  std::filesystem::create_directories(folder);
  const std::string original = (folder / "SCAN3DFILE.DAT").string();
  const std::string x = (folder / "Scan3DFileX.dat").string();
  const std::string y = (folder / "Scan3DFileY.dat").string();
  const std::string final = (folder / "FINAL.DAT").string();
  const std::string copy = (folder / "COPY.DAT").string();
  shell::FileHeader = {};
  shell::testprofile::WriteSyntheticProfile(
      original, {.traces = 2 * kScans * kTraces, .samples = kSamples, .format = 2, .traceIncrement = 0.05F},
      [](int32_t t, shell::TTraceRecord&, shell::SampleArray& trace) {
        for (int32_t i = 1; i <= kSamples; ++i) trace[static_cast<size_t>(i)] = shell::testprofile::WanderingWavelet(t, i, kSamples);
      });
  const shell::FileHeaderGlobals header = shell::FileHeader;
  // Two polarizations of the same scans: the x part and the y part one after the other.
  const threed::ScanLayout layout{3, kTraces, kScans, kTraces, kScans};
  const auto build = [&] {
    shell::FileHeader = header;
    const auto start = BenchClock::now();
    threed::ScanSplitOptions split;
    split.layout = layout;
    float maxAbs = 0;
    threed::SplitScanFile(original, x, y, split, maxAbs);
    threed::ScanCombineOptions combine;
    combine.layout = layout;
    combine.samplesX = combine.samplesY = kSamples;
    threed::CombineScanFiles(x, y, final, "", combine, maxAbs);
    return SecondsSince(start);
  };
  const auto plainCopy = [&] {
    shell::FileHeader = header;
    const auto start = BenchClock::now();
    shell::CopyDataFile(original, copy, false, 1, 1);
    return SecondsSince(start);
  };
  std::vector<double> builds;
  std::vector<double> copies;
  for (auto _ : state) {
    if (builds.size() % 2 == 0) {
      copies.push_back(plainCopy());
      builds.push_back(build());
    } else {
      builds.push_back(build());
      copies.push_back(plainCopy());
    }
    state.SetIterationTime(builds.back());
  }
  state.counters["build_s"] = platform::testsupport::Median(builds);
  state.counters["copy_s"] = platform::testsupport::Median(copies);
  state.counters["build/copy"] = platform::testsupport::MedianRatio(builds, copies);
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ScanAnalysisAndCombinationBesideACopy)->UseManualTime()->Iterations(4)->Unit(benchmark::kSecond);

}  // namespace
