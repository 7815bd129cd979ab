// Named trace-header updates on whole profiles in the temporary folder, each row timed once:
//   - "correct latency" and "correct for offset in profile direction" (pure in-line offset, so
//     every trace looks up its nearest trace by distance) on 1,000,000 traces beside 100,000:
//     the nearest-trace searches go through sorted indices, so the ratio should stay near 10
//     (goal: at most 12);
//   - "calculate distancies" over a profile of about 1 GB beside shell::CopyDataFile of it
//     (goal: at most 1.5 times the copy).
// The counters show the seconds of each side and their ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "headers/imports/FileHeaderCoordinates.h"
#include "platform/RecordFile.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/scans/DataFilesInMemoryCopies.h"
#include "shell/state/ShellState.h"
#include "shell/testing/SyntheticProfile.h"

namespace {

using UpdateBenchClock = std::chrono::steady_clock;

// A temporary project folder, removed at the end.
class UpdateBenchFolder {
 public:
  UpdateBenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "sv_header_update_bench_XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    shell::Globals.ProjectDir = path_;
  }
  ~UpdateBenchFolder() {
    if (!path_.empty()) std::filesystem::remove_all(path_);
  }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// Writes `name` with `traces` traces of `samples` float samples: receivers along a slightly
// curved line, one trace a second, the header distance growing by 0.1.
std::string WriteBenchProfile(const UpdateBenchFolder& folder, const std::string& name, int32_t traces,
                              uint16_t samples) {
  const std::string path = folder.Path() + "/" + name;
  shell::testprofile::WriteSyntheticProfile(
      path, {.traces = traces, .samples = samples, .traceIncrement = 0.1F, .timeIncrement = 0.1F},
      [samples](int32_t t, shell::TTraceRecord& th, shell::SampleArray& trace) {
        th.Distance = 0.1 * t;
        th.RecX = 0.1 * t;
        th.RecY = 0.001 * std::sin(0.001 * t);
        th.ShotX = th.RecX + 0.5;
        th.ShotY = th.RecY;
        th.TimeCollect = 36000.0 + t;
        for (int32_t i = 1; i <= samples; ++i) trace[static_cast<size_t>(i)] = static_cast<float>((i + t) % 97);
      });
  return path;
}

double SecondsOf(const std::function<void()>& run) {
  const auto start = UpdateBenchClock::now();
  run();
  return std::chrono::duration<double>(UpdateBenchClock::now() - start).count();
}

double UpdateSeconds(const std::string& path, const char* type, const headerimport::HeaderUpdateParameters& p) {
  bool failed = false;
  const double seconds = SecondsOf([&] { headerimport::UpdateTraceHeaders(path, type, failed, p); });
  return failed ? -1 : seconds;
}

void ScalingRow(benchmark::State& state, const char* type, const headerimport::HeaderUpdateParameters& p) {
  const UpdateBenchFolder folder;
  const std::string small = WriteBenchProfile(folder, "SMALL.DAT", 100000, 4);
  const std::string large = WriteBenchProfile(folder, "LARGE.DAT", 1000000, 4);
  for (auto _ : state) {
    const double smallSeconds = UpdateSeconds(small, type, p);
    const double largeSeconds = UpdateSeconds(large, type, p);
    state.SetIterationTime(largeSeconds);
    state.counters["s_100k"] = smallSeconds;
    state.counters["s_1M"] = largeSeconds;
    state.counters["ratio"] = largeSeconds / smallSeconds;
  }
}

void BM_CorrectLatency1MBeside100k(benchmark::State& state) { ScalingRow(state, "correct latency", {.P1 = 0.5F}); }

void BM_CorrectInLineOffset1MBeside100k(benchmark::State& state) {
  ScalingRow(state, "correct for offset in profile direction", {.P1 = 5, .P2 = 0.35F, .P3 = 0, .P4 = 0});
}

void BM_CalculateDistancesBesideCopy1GB(benchmark::State& state) {
  const UpdateBenchFolder folder;
  const std::string path = WriteBenchProfile(folder, "BIG.DAT", 250000, 1000);  // 1.04 GB
  for (auto _ : state) {
    const double copySeconds =
        SecondsOf([&] { shell::CopyDataFile(path, folder.Path() + "/COPY.DAT", false, 1, 1); });
    std::filesystem::remove(folder.Path() + "/COPY.DAT");
    const double updateSeconds = UpdateSeconds(path, "calculate distancies", {});
    state.SetIterationTime(updateSeconds);
    state.counters["s_copy"] = copySeconds;
    state.counters["s_update"] = updateSeconds;
    state.counters["ratio"] = updateSeconds / copySeconds;
  }
}

BENCHMARK(BM_CorrectLatency1MBeside100k)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_CorrectInLineOffset1MBeside100k)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_CalculateDistancesBesideCopy1GB)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
