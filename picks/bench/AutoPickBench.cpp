// The automatic picker over a profile of 10,000 traces of 1,024 float samples (diffractions,
// first breaks behind noise and a dipping reflector): each object type's run timed beside a
// plain ReadTrace pass over the same profile in the same rounds, with the median of their
// ratios (run / pass) in elapsed and in processor time, and the run's own processor time. The
// goal: at most 3 for "single objects", "continuous reflector" and "phase follower", at most 6
// for "first arrivals" with its Hilbert transforms.
// The profile lies in a temporary folder that is removed afterwards.
#include <benchmark/benchmark.h>

#include <cmath>
#include <ctime>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include <unistd.h>

#include "pickfiles/PickState.h"
#include "picks/AutoPick.h"
#include "platform/RecordFile.h"
#include "platform/testing/BenchSupport.h"
#include "shell/profile/FileHeaderDefaults.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "shell/testing/SyntheticProfile.h"

namespace {

using platform::testsupport::Median;
using platform::testsupport::MedianRatio;
using platform::testsupport::SecondsSince;
using Clock = platform::testsupport::BenchClock;

constexpr int kRounds = 5;
constexpr int32_t kTraces = 10000;
constexpr int32_t kSamples = 1024;

float Ricker(double samplesFromCentre) {
  const double a = samplesFromCentre / (3.5 * std::numbers::sqrt2);
  return static_cast<float>((1 - 2 * a * a) * std::exp(-a * a));
}

// The profile LINE.DAT in a temporary folder, removed with the folder.
class ScratchProfile {
 public:
  ScratchProfile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "sv_autopick_bench_XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return;
    folder_ = pattern;
    path_ = folder_ + "/LINE.DAT";
    if (!Write()) path_.clear();
  }
  ~ScratchProfile() {
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }
  const std::string& Path() const { return path_; }

 private:
  bool Write() {
    shell::SetFileHeaderDefaults();
    return shell::testprofile::WriteSyntheticProfile(
        path_, {.traces = kTraces, .samples = kSamples},
        [random = uint32_t{12345}](int32_t t, shell::TTraceRecord&, shell::SampleArray& x) mutable {
          const double breakSample = 100 + t / 50.0;
          const double reflector = 400 + 100 * std::sin(t / 700.0);
          const double apex = t % 500 - 250.0;
          for (int32_t i = 1; i <= kSamples; ++i) {
            random = random * 1664525U + 1013904223U;
            const double j = i - breakSample;
            double value = ((random >> 8) % 1000) * 1e-4 - 0.05;
            if (j >= 0) value += std::sin(2 * std::numbers::pi * 0.05 * j) * std::exp(-j / 40.0);
            value += Ricker(i - reflector);
            if (std::abs(apex) < 6) value += std::exp(-apex * apex / 2) * Ricker(i - (700 + 0.5 * apex * apex));
            x[static_cast<size_t>(i)] = static_cast<float>(value);
          }
        });
  }

  std::string folder_;
  std::string path_;
};

// Processor seconds of the process (all its threads) so far.
double CpuSeconds() {
  timespec now{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Elapsed and processor seconds of one call of `work`.
struct Timing {
  double elapsed;
  double cpu;
};
template <class Work>
Timing Time(Work&& work) {
  const Clock::time_point start = Clock::now();
  const double cpuStart = CpuSeconds();
  work();
  return {SecondsSince(start), CpuSeconds() - cpuStart};
}

// A plain pass reading every trace of the profile with ReadTrace.
void PlainPass(const std::string& path) {
  shell::ReadDataFileHeader(path);
  platform::RecordFile file;
  if (!shell::OpenTraceFile(file, path)) return;
  for (int32_t t = 1; t <= kTraces; ++t) shell::ReadTrace(file, shell::Traces.TraceBuffer, kSamples);
  file.Close();
}

picks::AutoPickParameterRecord ParametersOf(int32_t type) {
  picks::AutoPickParameterRecord p;
  p.ObjectType = type;
  p.EndDistance = kTraces;
  switch (type) {
    case picks::SingleObjects:
      p.FirstTime = 650;
      p.EndTime = 800;
      p.AmpScale = 1;
      p.AmpDiffScale = 3;
      p.XSize = 4;
      p.YSize = 10;
      p.XRestriction = 10;
      break;
    case picks::FirstArrivals:
      p.FirstTime = 50;
      p.EndTime = 350;
      p.AmpScale = 0.2F;
      p.AmpDiffScale = 1;
      p.XSize = 50;
      p.YSize = 5;
      break;
    default:
      p.FirstTime = 280;
      p.EndTime = 520;
      p.AmpScale = 3;
      p.AmpDiffScale = 5;
      break;
  }
  return p;
}

void RunObjectType(benchmark::State& state, int32_t type) {
  const ScratchProfile profile;
  if (profile.Path().empty()) {
    state.SkipWithError("the profile could not be written");
    return;
  }
  const picks::AutoPickParameterRecord params = ParametersOf(type);
  std::vector<double> runs, passes, runsCpu, passesCpu;
  int32_t found = 0;
  for (auto _ : state) {
    for (int round = 0; round < kRounds; ++round) {
      const Timing pass = Time([&] { PlainPass(profile.Path()); });
      picks::PickSetGlobals& sets = picks::PickSets;
      sets = {};
      picks::AutoPickWindow window;
      const Timing run = Time(
          [&] { picks::RunAutoPick(profile.Path(), params, window, sets.ActLineGraphPointCount, sets.ActLineGraph); });
      passes.push_back(pass.elapsed);
      passesCpu.push_back(pass.cpu);
      runs.push_back(run.elapsed);
      runsCpu.push_back(run.cpu);
      found = sets.ActLineGraphPointCount;
    }
  }
  state.counters["picks"] = found;
  state.counters["autopick_ms"] = Median(runs) * 1e3;
  state.counters["ReadTrace_pass_ms"] = Median(passes) * 1e3;
  state.counters["ratio"] = MedianRatio(runs, passes);
  // The same in processor time of all threads, which the load of other programs disturbs less.
  state.counters["cpu_ratio"] = MedianRatio(runsCpu, passesCpu);
  state.counters["autopick_cpu_ms"] = Median(runsCpu) * 1e3;
}

void SingleObjects(benchmark::State& state) { RunObjectType(state, picks::SingleObjects); }
void FirstArrivals(benchmark::State& state) { RunObjectType(state, picks::FirstArrivals); }
void ContinuousReflector(benchmark::State& state) { RunObjectType(state, picks::ContinuousReflector); }
void PhaseFollower(benchmark::State& state) { RunObjectType(state, picks::PhaseFollowerObjects); }

}  // namespace

BENCHMARK(SingleObjects)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstArrivals)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ContinuousReflector)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(PhaseFollower)->Iterations(1)->Unit(benchmark::kMillisecond);
