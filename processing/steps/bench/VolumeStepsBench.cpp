// The volume steps over 3D-files of float samples in the temporary folder, run as the filter
// window's Start runs them:
// - "average 3D-filter" 5 x 5 x 5 over 200 lines x 200 traces x 512 samples beside a plain copy
//   of that file (loading and writing it) in the same round: the ratio step / copy (goal: at most
//   3) and the largest deviation of the first four lines from the direct double sums, relative to
//   the data's peak (goal: at most 1e-6);
// - "3D-semblance" of 100 lines x 100 traces x 512 samples with a 21 x 21 window on one thread
//   and on all cores: both times, the speed-up (goal: at least 5 on 8 cores), the cores used and
//   whether the two output files are byte-identical (1).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/ParallelParts.h"
#include "platform/RecordFile.h"
#include "platform/testing/BenchSupport.h"
#include "processing/control/StepParameters.h"
#include "processing/steps/bench/StepBenchSupport.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/state/ShellState.h"

namespace processing::stepbench {
namespace {

constexpr uint16_t kSamples = 512;
constexpr int32_t kAverageLines = 200;
constexpr int32_t kAverageTraces = 200;
constexpr int32_t kSemblanceLines = 100;
constexpr int32_t kSemblanceTraces = 100;
// Lines of the average's output checked against the direct sums.
constexpr int32_t kCheckedLines = 4;
constexpr double kPeak = 1300;

// Sample s of the trace at position t of line l (all from 1): dipping events over a ripple.
float Voxel(int32_t t, int32_t l, int32_t s) {
  return static_cast<float>(1000 * std::sin(0.05 * t + 0.07 * l + 0.11 * s) + 300 * std::cos(0.3 * s + 0.01 * t * l));
}

// A 3D-file of `lines` lines of `traces` traces of Voxel, traces and lines 0.05 m apart.
BenchProfileShape VolumeShape(int32_t lines, int32_t traces) {
  return {lines * traces, kSamples, 0.05F, traces, 0.05F};
}
std::function<float(int32_t, int32_t)> VolumeSamples(int32_t traces) {
  return [traces](int32_t n, int32_t s) { return Voxel((n - 1) % traces + 1, (n - 1) / traces + 1, s); };
}

const BenchProject& AverageProject() {
  static const BenchProject project("VOLUME.DAT", VolumeShape(kAverageLines, kAverageTraces),
                                    VolumeSamples(kAverageTraces));
  return project;
}

const BenchProject& SemblanceProject() {
  static const BenchProject project("CUBE.DAT", VolumeShape(kSemblanceLines, kSemblanceTraces),
                                    VolumeSamples(kSemblanceTraces));
  return project;
}

// The whole output trace file of the last run.
std::string OutputBytes() {
  std::ifstream file(shell::Globals.OutputFileName, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// Largest |output - direct mean| over the first kCheckedLines lines of the average's output,
// relative to the data's peak.
double LargestAverageDeviation() {
  platform::RecordFile file;
  if (!shell::OpenTraceFile(file, shell::Globals.OutputFileName)) return INFINITY;
  shell::SampleArray samples{};
  double largest = 0;
  for (int32_t l = 1; l <= kCheckedLines; ++l) {
    for (int32_t t = 1; t <= kAverageTraces; ++t) {
      if (!shell::ReadTrace(file, samples, kSamples)) return INFINITY;
      for (int32_t s = 1; s <= kSamples; ++s) {
        double sum = 0;
        int32_t count = 0;
        for (int32_t ll = std::max(1, l - 2); ll <= std::min(kAverageLines, l + 2); ++ll) {
          for (int32_t tt = std::max(1, t - 2); tt <= std::min(kAverageTraces, t + 2); ++tt) {
            for (int32_t ss = std::max(1, s - 2); ss <= std::min<int32_t>(kSamples, s + 2); ++ss) {
              sum += Voxel(tt, ll, ss);
              ++count;
            }
          }
        }
        largest = std::max(largest, std::fabs(samples[static_cast<size_t>(s)] - sum / count) / kPeak);
      }
    }
  }
  return largest;
}

void BM_Average3D5x5x5BesideCopy(benchmark::State& state) {
  const BenchProject& project = AverageProject();
  shell::ProcessingStep step;
  step.StepName = "average 3D-filter";
  step.FloatParams = {0, 5, 5, 5, 0};
  std::vector<double> steps;
  std::vector<double> copies;
  // An untimed round first, as the page cache settles.
  project.TimeCopy();
  project.TimeStep(step);
  for (auto _ : state) {
    if (steps.size() % 2 == 0) {
      copies.push_back(project.TimeCopy());
      steps.push_back(project.TimeStep(step));
    } else {
      steps.push_back(project.TimeStep(step));
      copies.push_back(project.TimeCopy());
    }
    state.SetIterationTime(steps.back());
  }
  state.counters["step_s"] = platform::testsupport::Median(steps);
  state.counters["copy_s"] = platform::testsupport::Median(copies);
  state.counters["step/copy"] = platform::testsupport::MedianRatio(steps, copies);
  state.counters["largest_deviation"] = LargestAverageDeviation();
}
BENCHMARK(BM_Average3D5x5x5BesideCopy)->UseManualTime()->Iterations(3)->Unit(benchmark::kSecond);

void BM_Semblance3D21x21OneThreadAndAllCores(benchmark::State& state) {
  const BenchProject& project = SemblanceProject();
  using P = SemblanceParams;
  shell::ProcessingStep step;
  step.StepName = "3D-semblance";
  step.IntParams[P::ThreeD] = 1;
  step.IntParams[P::NormToOne] = 1;
  step.FloatParams[P::Velocity] = 0.1F;
  step.FloatParams[P::Width] = 1.0F;  // 10 traces and 10 lines to each side
  double oneThread = 0;
  double allCores = 0;
  bool identical = true;
  for (auto _ : state) {
    // Inside a part of another parallel run (whose other part has nothing to do) the step's own
    // parts run on the one thread that calls them.
    platform::RunParallelParts(2, [&](int part) {
      if (part == 0) oneThread = project.TimeStep(step);
    });
    const std::string serial = OutputBytes();
    allCores = project.TimeStep(step);
    identical = identical && !serial.empty() && serial == OutputBytes();
    state.SetIterationTime(allCores);
  }
  state.counters["one_thread_s"] = oneThread;
  state.counters["all_cores_s"] = allCores;
  state.counters["speed_up"] = oneThread / allCores;
  state.counters["cores"] = platform::ParallelWidth();
  state.counters["identical"] = identical ? 1 : 0;
}
BENCHMARK(BM_Semblance3D21x21OneThreadAndAllCores)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace processing::stepbench
