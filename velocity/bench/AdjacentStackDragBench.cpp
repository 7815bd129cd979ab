// The stack traces of the adjacent CMPs while a layer velocity is dragged in the velocity
// analysis window: 100 drag steps with 40 adjacent CMPs against 100 with 20 in the same round,
// each step NMO-correcting every gather with the changed model and writing the stack file. The
// ratio (40 / 20) near 2 shows that a step costs the correction of its gathers alone; the
// gathers read from their files after the first step are counted (0: they stay in memory).
// The 41 gathers of 48 traces of 1000 samples lie in the temporary folder.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/testing/BenchSupport.h"
#include "shell/profile/FileHeaderDefaults.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/testing/SyntheticProfile.h"
#include "velocity/AdjacentCmpStack.h"

namespace {

using platform::testsupport::BenchClock;
using platform::testsupport::SecondsSince;

constexpr int32_t kGathers = 41;
constexpr int32_t kTraces = 48;
constexpr uint16_t kSamples = 1000;
constexpr int32_t kDragSteps = 100;

class BenchGathers {
 public:
  BenchGathers() {
    std::string pattern = (std::filesystem::temp_directory_path() / "sv_drag_bench_XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return;
    folder_ = pattern;
    for (int32_t g = 1; g <= kGathers; ++g) {
      char name[32];
      std::snprintf(name, sizeof name, "/CMP_%04d.DAT", g);
      shell::SetFileHeaderDefaults();
      shell::FileHeader.TimeDimension = "ms";
      shell::FileHeader.DistanceDimension = "METER";
      shell::testprofile::WriteSyntheticProfile(
          folder_ + name, {.traces = kTraces, .samples = kSamples, .timeIncrement = 0.5F},
          [g](int32_t t, shell::TTraceRecord&, shell::SampleArray& samples) {
            for (int32_t i = 1; i <= kSamples; ++i) {
              samples[static_cast<size_t>(i)] = shell::testprofile::WanderingWavelet(t + g, i, kSamples);
            }
          });
    }
  }
  ~BenchGathers() {
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }
  std::string Current() const { return folder_ + "/CMP_0021.DAT"; }
  std::string StackFile() const { return folder_ + "/STACK/DUMMYDA1.DAT"; }
  const std::string& Folder() const { return folder_; }

 private:
  std::string folder_;
};

const BenchGathers& Gathers() {
  static const BenchGathers gathers;
  return gathers;
}

// A model of two layers over a half-space, in m/s and metres.
velocity::NmoModelState DragModel() {
  velocity::NmoModelState m;
  const float depths[] = {0, 0, 40, 40, 120, 120, 300};
  const float velocities[] = {0, 1500, 1500, 2200, 2200, 3000, 3000};
  for (size_t k = 1; k <= 6; ++k) {
    m.ModelDepths[k] = depths[k];
    m.ModelVelocities[k] = velocities[k];
  }
  m.ModelPointCount = 5;
  return m;
}

struct DragRun {
  double Seconds = 0;
  int64_t ReadsAfterFirstStep = 0;
  int32_t StackTraces = 0;
};

// kDragSteps steps of the second layer's velocity, each building the stack file anew.
DragRun Drag(int32_t adjacent) {
  const BenchGathers& gathers = Gathers();
  velocity::GatherCache cache;
  velocity::NeighbourWalkCache walk;
  velocity::NmoModelState model = DragModel();
  velocity::NmoGatherSettings settings{.FirstTrace = 1, .LastTrace = kTraces, .F1 = 0.001F, .F2 = 1000};
  shell::FileHeader.HeaderFileName = shell::HeaderFileNameFor(gathers.Current());
  shell::ReadFileHeader(0, shell::HeaderModeKeepDisplay, 0);
  DragRun run;
  int64_t readsAfterFirst = 0;
  const auto start = BenchClock::now();
  for (int32_t step = 0; step < kDragSteps; ++step) {
    model.ModelVelocities[3] = model.ModelVelocities[4] = 2200 + 5.0F * static_cast<float>(step);
    run.StackTraces = velocity::BuildAdjacentStackFile(cache, walk, gathers.Current(), adjacent, gathers.StackFile(),
                                                       model, settings);
    if (step == 0) readsAfterFirst = cache.FileReads();
  }
  run.Seconds = SecondsSince(start);
  run.ReadsAfterFirstStep = cache.FileReads() - readsAfterFirst;
  return run;
}

void BM_AdjacentStackWhileDragging(benchmark::State& state) {
  std::filesystem::create_directories(Gathers().Folder() + "/STACK");
  std::vector<double> twenty, forty;
  int64_t reads = 0;
  int32_t traces20 = 0, traces40 = 0;
  for (auto _ : state) {
    const DragRun small = Drag(20);
    const DragRun large = Drag(40);
    twenty.push_back(small.Seconds);
    forty.push_back(large.Seconds);
    reads += small.ReadsAfterFirstStep + large.ReadsAfterFirstStep;
    traces20 = small.StackTraces;
    traces40 = large.StackTraces;
    state.SetIterationTime(small.Seconds + large.Seconds);
  }
  if (traces20 != 21 || traces40 != 41) state.SkipWithError("the stack file does not hold every gather");
  state.counters["20_adjacent_s"] = platform::testsupport::Median(twenty);
  state.counters["40_adjacent_s"] = platform::testsupport::Median(forty);
  state.counters["ratio"] = platform::testsupport::MedianRatio(forty, twenty);
  state.counters["file_reads_after_step_1"] = static_cast<double>(reads);
}

BENCHMARK(BM_AdjacentStackWhileDragging)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(3);

}  // namespace
