// The summing migrations on one thread and on all cores, each beside a plain pass of the same
// shape in the same round:
// - "Kirchhoff migration" of 2,048 traces x 1,024 samples, 81 traces (+-40) summed, beside a
//   plain stack of the same 81 neighbouring traces at every output sample (no travel times);
//   goals: one thread at most 10 x the stack, at least 4 x faster on 8 cores.
// - "3D-Kirchh. migration" of 100 lines x 100 traces x 512 samples, +-10 traces and lines;
//   goal: at least 5 x faster on 8 cores.
// - "FD-migration" of 1,024 traces x 1,024 samples beside a plain tridiagonal solve of every row
//   its downward steps solve; goal: at most 3 x.
// "identical" is 1 when the one-thread output equals the threaded one byte for byte.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/ParallelParts.h"
#include "platform/testing/BenchSupport.h"
#include "processing/control/StepParameters.h"
#include "processing/steps/bench/StepBenchSupport.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"

// Named apart from the other step benchmarks.
namespace processing::migrationbench {
namespace {

using platform::testsupport::BenchClock;
using platform::testsupport::SecondsSince;
using stepbench::BenchProfileShape;
using stepbench::BenchProject;

// Diffraction hyperbolae of 0.1 m/ns (traces 0.05 m, samples 0.1 ns apart) over noise.
float Section(int32_t t, int32_t i) {
  const double x = 0.05 * (t % 200 - 100);
  const double time = std::sqrt(30.0 * 30.0 + 400 * x * x) * 10;
  return static_cast<float>(1000 * std::exp(-0.01 * (i - time) * (i - time)) + 30 * std::sin(0.37 * t * i));
}

std::string OutputBytes() {
  std::string bytes;
  platform::ReadWholeFile(shell::Globals.OutputFileName, bytes);
  return bytes;
}

// The step with every parallel pass on the calling thread (the kept workers are busy with the
// run around it); seconds.
double TimeOnOneThread(const BenchProject& project, const shell::ProcessingStep& step) {
  double seconds = 0;
  platform::RunParallelParts(2, [&](int part) {
    if (part == 0) seconds = project.TimeStep(step);
  });
  return seconds;
}

// Times the step on one thread, on all cores and `reference`; the counters one_thread_s,
// all_cores_s, <reference>_s, speed_up (one thread / all cores), one_thread/<reference> and
// identical.
template <class Reference>
void TimeThreadsBeside(benchmark::State& state, const BenchProject& project, const shell::ProcessingStep& step,
                       const std::string& referenceName, Reference reference) {
  std::vector<double> one;
  std::vector<double> all;
  std::vector<double> references;
  bool identical = true;
  for (auto _ : state) {
    references.push_back(reference());
    one.push_back(TimeOnOneThread(project, step));
    const std::string single = OutputBytes();
    all.push_back(project.TimeStep(step));
    identical = identical && !single.empty() && OutputBytes() == single;
    state.SetIterationTime(all.back());
  }
  state.counters["one_thread_s"] = platform::testsupport::Median(one);
  state.counters["all_cores_s"] = platform::testsupport::Median(all);
  state.counters[referenceName + "_s"] = platform::testsupport::Median(references);
  state.counters["speed_up"] = platform::testsupport::MedianRatio(one, all);
  state.counters["one_thread/" + referenceName] = platform::testsupport::MedianRatio(one, references);
  state.counters["identical"] = identical ? 1 : 0;
  state.counters["threads"] = platform::ParallelWidth();
}

// The samples of every trace in memory, [trace][sample].
std::vector<std::vector<float>> SectionInMemory(int32_t traces, int32_t samples) {
  std::vector<std::vector<float>> section(static_cast<size_t>(traces), std::vector<float>(static_cast<size_t>(samples)));
  for (int32_t t = 0; t < traces; ++t) {
    for (int32_t i = 0; i < samples; ++i) section[t][i] = Section(t + 1, i + 1);
  }
  return section;
}

void BM_KirchhoffMigrationBesideStack(benchmark::State& state) {
  constexpr int32_t kTraces = 2048;
  constexpr uint16_t kSamples = 1024;
  constexpr int32_t kHalf = 40;
  const BenchProject project("KIRCH.DAT", {.Traces = kTraces, .Samples = kSamples}, Section);
  shell::ProcessingStep step;
  step.StepName = "Kirchhoff migration";
  step.FloatParams[KirchhoffParams::Width] = 2 * kHalf + 1;
  step.FloatParams[KirchhoffParams::Velocity] = 0.1F;
  step.FloatParams[KirchhoffParams::EndTime] = 1e6F;
  const std::vector<std::vector<float>> section = SectionInMemory(kTraces, kSamples);
  std::vector<float> out(kSamples);
  const auto stack = [&] {
    const auto start = BenchClock::now();
    double check = 0;
    for (int32_t n = 0; n < kTraces; ++n) {
      std::fill(out.begin(), out.end(), 0.0F);
      const int32_t first = std::max(n - kHalf, 0);
      const int32_t last = std::min(n + kHalf, kTraces - 1);
      for (int32_t j = first; j <= last; ++j) {
        for (int32_t i = 0; i < kSamples; ++i) out[i] += section[j][i];
      }
      const float c = static_cast<float>(last - first + 1);
      for (float& x : out) x /= c;
      check += out[kSamples / 2];
    }
    benchmark::DoNotOptimize(check);
    return SecondsSince(start);
  };
  TimeThreadsBeside(state, project, step, "stack", stack);
}
BENCHMARK(BM_KirchhoffMigrationBesideStack)->UseManualTime()->Iterations(3)->Unit(benchmark::kSecond);

void BM_3DKirchhoffMigration(benchmark::State& state) {
  const BenchProject project("VOLUME.DAT",
                             {.Traces = 100 * 100, .Samples = 512, .TracesPerLine = 100, .LineIncrement = 0.05F},
                             Section);
  shell::ProcessingStep step;
  step.StepName = "3D-Kirchh. migration";
  // +-10 traces and lines of 0.05 m.
  step.FloatParams[Kirchhoff3DParams::Area] = 1.0F;
  step.FloatParams[Kirchhoff3DParams::Velocity] = 0.1F;
  step.FloatParams[Kirchhoff3DParams::EndTime] = 1e6F;
  TimeThreadsBeside(state, project, step, "nothing", [] { return 1.0; });
}
BENCHMARK(BM_3DKirchhoffMigration)->UseManualTime()->Iterations(3)->Unit(benchmark::kSecond);

// A plain Thomas solve of a diagonally dominant row of n values; its result's middle value.
float PlainSolve(std::vector<float>& c, std::vector<float>& d, const std::vector<float>& r) {
  const size_t n = r.size();
  c[0] = -0.3F / 1.6F;
  d[0] = r[0] / 1.6F;
  for (size_t j = 1; j < n; ++j) {
    const float m = 1.6F + 0.3F * c[j - 1];
    c[j] = -0.3F / m;
    d[j] = (r[j] + 0.3F * d[j - 1]) / m;
  }
  for (size_t j = n - 1; j-- > 0;) d[j] -= c[j] * d[j + 1];
  return d[n / 2];
}

void BM_FDMigrationBesideTridiagonalSolves(benchmark::State& state) {
  constexpr int32_t kTraces = 1024;
  constexpr uint16_t kSamples = 1024;
  const BenchProject project("FDMIG.DAT", {.Traces = kTraces, .Samples = kSamples}, Section);
  // The project's velocity file: 0.1 m/ns everywhere.
  platform::CreateFolder(project.Folder() + "/ROHDATA");
  project.Write("ROHDATA/VELOC0001.DAT", {.Traces = kTraces, .Samples = kSamples}, [](int32_t, int32_t) { return 0.1F; });
  shell::ProcessingStep step;
  step.StepName = "FD-migration";
  // 100 MHz at 0.1 ns samples: every downward step spans two levels.
  step.FloatParams[FDMigrationParams::MainFrequency] = 100;
  // Downward steps at levels 2, 4, ..: rows Samples down to each level.
  int64_t rows = 0;
  for (int32_t k = 2; k <= kSamples; k += 2) rows += kSamples - k + 1;
  std::vector<float> c(kTraces);
  std::vector<float> d(kTraces);
  std::vector<float> r(kTraces);
  for (int32_t j = 0; j < kTraces; ++j) r[j] = Section(j + 1, 300);
  const auto solves = [&] {
    const auto start = BenchClock::now();
    double check = 0;
    for (int64_t row = 0; row < rows; ++row) check += PlainSolve(c, d, r);
    benchmark::DoNotOptimize(check);
    return SecondsSince(start);
  };
  stepbench::TimeStepBeside(state, "solves", [&] { return project.TimeStep(step); }, solves);
}
BENCHMARK(BM_FDMigrationBesideTridiagonalSolves)->UseManualTime()->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace processing::migrationbench
