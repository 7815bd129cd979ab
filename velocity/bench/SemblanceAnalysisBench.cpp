// The semblance of a CMP gather in the velocity analysis window: 48 traces of 2000 samples over
// 200 trial velocities with a 41-sample window beside a 1-sample window in the same round (the
// ratio near 1 shows that the window slides instead of summing each window anew), and the same
// 41-sample run on one thread against all workers (the speed-up).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/testing/BenchSupport.h"
#include "shell/profile/FileHeaderDefaults.h"
#include "shell/profile/ProfileState.h"
#include "shell/testing/SyntheticProfile.h"
#include "velocity/VelocityAnalysis.h"

namespace {

using platform::testsupport::BenchClock;
using platform::testsupport::SecondsSince;

constexpr int32_t kTraces = 48;
constexpr uint16_t kSamples = 2000;

class SilentProgress : public platform::Progress {
 public:
  void Start(const std::string&, int) override {}
  void SetText(const std::string&) override {}
  void SetPosition(int) override {}
  void Finish() override {}
  void ProcessPendingEvents() override {}
};

class BenchGather {
 public:
  BenchGather() {
    std::string pattern = (std::filesystem::temp_directory_path() / "sv_semblance_bench_XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return;
    folder_ = pattern;
    shell::SetFileHeaderDefaults();
    shell::FileHeader.TimeDimension = "ms";
    shell::FileHeader.DistanceDimension = "METER";
    shell::testprofile::WriteSyntheticProfile(
        Gather(), {.traces = kTraces, .samples = kSamples, .traceIncrement = 10, .timeIncrement = 0.5F},
        [](int32_t t, shell::TTraceRecord&, shell::SampleArray& samples) {
          for (int32_t i = 1; i <= kSamples; ++i) {
            samples[static_cast<size_t>(i)] = shell::testprofile::WanderingWavelet(t, i, kSamples);
          }
        });
  }
  ~BenchGather() {
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }
  std::string Gather() const { return folder_ + "/CMP.DAT"; }
  std::string Result() const { return folder_ + "/out/SEMB.DAT"; }
  const std::string& Folder() const { return folder_; }

 private:
  std::string folder_;
};

const BenchGather& TheGather() {
  static const BenchGather gather;
  return gather;
}

// One semblance run; its seconds, or a negative value when it wrote nothing.
double Semblance(int32_t windowSamples, int32_t threads) {
  velocity::GatherCache cache;
  velocity::NeighbourWalkCache walk;
  SilentProgress progress;
  velocity::VelocityAnalysisParameters p;
  p.MinVelocity = 1000;
  p.MaxVelocity = 2990;
  p.VelocityStep = 10;  // 200 trial velocities
  p.LastTrace = kTraces;
  p.TimeWindow = 0.5F * static_cast<float>(windowSamples);
  p.VelocityTimeFactor = 1000;
  p.ResultFile = TheGather().Result();
  p.Threads = threads;
  cache.Gather(TheGather().Gather());  // the gather in memory before the clock starts
  const auto start = BenchClock::now();
  const velocity::VelocityAnalysisResult r =
      velocity::RunVelocityAnalysis(cache, walk, TheGather().Gather(), p, progress);
  const double seconds = SecondsSince(start);
  return r.Outcome == velocity::VelocityAnalysisOutcome::Written && r.TracesWritten == 200 ? seconds : -1;
}

void BM_SemblanceWindowAndThreads(benchmark::State& state) {
  std::filesystem::create_directories(TheGather().Folder() + "/out");
  std::vector<double> one, fortyOne, singleThread;
  for (auto _ : state) {
    one.push_back(Semblance(1, 0));
    fortyOne.push_back(Semblance(41, 0));
    singleThread.push_back(Semblance(41, 1));
    if (one.back() < 0 || fortyOne.back() < 0 || singleThread.back() < 0) {
      state.SkipWithError("the semblance was not written");
      return;
    }
    state.SetIterationTime(one.back() + fortyOne.back() + singleThread.back());
  }
  state.counters["window_1_s"] = platform::testsupport::Median(one);
  state.counters["window_41_s"] = platform::testsupport::Median(fortyOne);
  state.counters["window_ratio"] = platform::testsupport::MedianRatio(fortyOne, one);
  state.counters["one_thread_s"] = platform::testsupport::Median(singleThread);
  state.counters["speed_up"] = platform::testsupport::MedianRatio(singleThread, fortyOne);
}

BENCHMARK(BM_SemblanceWindowAndThreads)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(3);

}  // namespace
