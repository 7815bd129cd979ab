// The Surfer text grid of one profile (4000 traces of 512 float samples, 8 MB) sorted by
// distance against the same grid sorted by time, in the same rounds. Sorting by distance writes
// a line per sample with that sample of every trace; it must not cost much more than the line
// per trace of the time sorting (goal: at most 3 times). The rows show the seconds of both
// sortings and their ratio (distance / time). The files lie in the temporary folder.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "headers/IoState.h"
#include "io/export/AsciiExport.h"
#include "platform/testing/BenchSupport.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "shell/testing/SyntheticProfile.h"

namespace {

using platform::testsupport::BenchClock;
using platform::testsupport::SecondsSince;

constexpr int32_t kGridBenchTraces = 4000;
constexpr uint16_t kGridBenchSamples = 512;

// The profile, written once and removed at exit.
class GridBenchProfile {
 public:
  GridBenchProfile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "sv_ascii_bench_XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return;
    folder_ = pattern;
    data_ = folder_ + "/GRID.DAT";
    shell::testprofile::WriteSyntheticProfile(
        data_,
        {.traces = kGridBenchTraces, .samples = kGridBenchSamples, .traceIncrement = 0.05F, .timeIncrement = 0.1F},
        [](int32_t t, shell::TTraceRecord&, shell::SampleArray& samples) {
          for (int32_t i = 1; i <= kGridBenchSamples; ++i) samples[i] = std::sin(0.3F * i + 0.01F * t) * 1000;
        });
  }
  ~GridBenchProfile() {
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }
  const std::string& Data() const { return data_; }
  std::string Output() const { return folder_ + "/GRID.GRD"; }

 private:
  std::string folder_;
  std::string data_;
};

const GridBenchProfile& Profile() {
  static const GridBenchProfile profile;
  return profile;
}

double SurferGridSeconds(int32_t sorting) {
  shell::ReadDataFileHeader(Profile().Data());
  io::ExportControls.ASCIIGrdSorting = sorting;
  io::ExportRun.OutputFileName = Profile().Output();
  const auto start = BenchClock::now();
  io::ExportAsciiFormat(Profile().Data(), io::AsciiSurferGridCode);
  return SecondsSince(start);
}

void BM_SurferGridByDistanceAgainstByTime(benchmark::State& state) {
  std::vector<double> byTime;
  std::vector<double> byDistance;
  for (auto _ : state) {
    byTime.push_back(SurferGridSeconds(0));
    byDistance.push_back(SurferGridSeconds(1));
    state.SetIterationTime(byDistance.back());
  }
  state.counters["time_sorted_s"] = platform::testsupport::Median(byTime);
  state.counters["distance_sorted_s"] = platform::testsupport::Median(byDistance);
  state.counters["ratio"] = platform::testsupport::MedianRatio(byDistance, byTime);
}

BENCHMARK(BM_SurferGridByDistanceAgainstByTime)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
