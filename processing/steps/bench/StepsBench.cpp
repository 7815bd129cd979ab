// The file routines of the processing steps over a profile of 10,000 traces of 1,024 float
// samples, each beside a plain shell::CopyDataFile of that profile in the same round, with the
// ratio step / copy: "running average" (width 11) and "subtracting average" ("mean2") with the
// goal of at most 1.4, "average xy-filter" 21 x 21 at most 2 (its box sums checked against the
// direct sums of some traces), "median xy-filter" 5 x 7 on all cores at most 6 (checked against a
// one-thread direct median of some traces). The files lie in the temporary folder.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "platform/RecordFile.h"
#include "platform/testing/BenchSupport.h"
#include "processing/steps/bench/StepBenchRuns.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "shell/state/ShellState.h"

namespace {

constexpr int32_t kTraces = 10000;
constexpr uint16_t kSamples = 1024;
// Traces whose output is checked against a direct computation.
constexpr int32_t kCheckedTraces = 60;

// Sample s of trace t (both from 1).
float Sample(int32_t t, int32_t s) {
  const double peak = kSamples * (0.3 + 0.05 * std::sin(0.01 * t));
  return static_cast<float>(1000 * std::exp(-0.001 * (s - peak) * (s - peak)) * std::cos(0.5 * (s - peak)) +
                            30 * std::sin(0.37 * t * s));
}

processing::stepbench::BenchProject& Project() {
  static processing::stepbench::BenchProject project("LARGE.DAT", {kTraces, kSamples}, Sample);
  return project;
}

// Runs `name` with `floats` and IntParams[1] = `kind` through the filter runner; seconds.
double TimeStep(const std::string& name, std::array<float, 5> floats, int32_t kind) {
  shell::ProcessingStep step;
  step.StepName = name;
  step.FloatParams = floats;
  step.IntParams[1] = kind;
  return Project().TimeStep(step);
}

double TimeCopy() { return Project().TimeCopy(); }

// The first kCheckedTraces output traces of the last run ([trace][sample], from 0).
std::vector<std::vector<float>> FirstOutputTraces() {
  std::vector<std::vector<float>> traces;
  platform::RecordFile file;
  shell::ReadDataFileHeader(shell::Globals.OutputFileName);
  if (!shell::OpenTraceFile(file, shell::Globals.OutputFileName)) return traces;
  shell::SampleArray samples{};
  for (int32_t t = 1; t <= kCheckedTraces && shell::ReadTrace(file, samples, kSamples); ++t) {
    traces.emplace_back(samples.begin() + 1, samples.begin() + 1 + kSamples);
  }
  return traces;
}

// Largest difference of the first output traces from `direct`(cells of the window around (t, s))
// as the output holds it (a float).
template <class Direct>
double LargestDeviation(int32_t hx, int32_t hy, Direct direct) {
  const std::vector<std::vector<float>> output = FirstOutputTraces();
  double largest = output.size() == kCheckedTraces ? 0 : INFINITY;
  std::vector<float> cells;
  for (int32_t t = 1; t <= static_cast<int32_t>(output.size()); ++t) {
    for (int32_t s = 1; s <= kSamples; ++s) {
      cells.clear();
      for (int32_t u = std::max(1, t - hx); u <= t + hx; ++u) {
        for (int32_t k = std::max(1, s - hy); k <= std::min<int32_t>(kSamples, s + hy); ++k) {
          cells.push_back(Sample(u, k));
        }
      }
      largest = std::max<double>(largest, std::fabs(output[t - 1][s - 1] - static_cast<float>(direct(cells))));
    }
  }
  return largest;
}

void StepBesideCopy(benchmark::State& state, const std::string& name, std::array<float, 5> floats, int32_t kind) {
  std::vector<double> steps;
  std::vector<double> copies;
  // An untimed round first, as the page cache settles.
  TimeCopy();
  TimeStep(name, floats, kind);
  for (auto _ : state) {
    if (steps.size() % 2 == 0) {
      copies.push_back(TimeCopy());
      steps.push_back(TimeStep(name, floats, kind));
    } else {
      steps.push_back(TimeStep(name, floats, kind));
      copies.push_back(TimeCopy());
    }
    state.SetIterationTime(steps.back());
  }
  state.counters["step_s"] = platform::testsupport::Median(steps);
  state.counters["copy_s"] = platform::testsupport::Median(copies);
  state.counters["step/copy"] = platform::testsupport::MedianRatio(steps, copies);
}

void BM_RunningAverage11BesideCopy(benchmark::State& state) {
  StepBesideCopy(state, "running average", {0, 11, 0, 1000, 0}, 0);
}
BENCHMARK(BM_RunningAverage11BesideCopy)->UseManualTime()->Iterations(4)->Unit(benchmark::kSecond);

void BM_SubtractingAverageMean2BesideCopy(benchmark::State& state) {
  StepBesideCopy(state, "subtracting average", {0, 11, 0, 1000, 0}, 1);
}
BENCHMARK(BM_SubtractingAverageMean2BesideCopy)->UseManualTime()->Iterations(4)->Unit(benchmark::kSecond);

void BM_AverageXY21x21BesideCopy(benchmark::State& state) {
  StepBesideCopy(state, "average xy-filter", {0, 21, 21, 0, 1000}, 0);
  state.counters["largest_deviation"] = LargestDeviation(10, 10, [](const std::vector<float>& cells) {
    double sum = 0;
    for (const float v : cells) sum += v;
    return sum / static_cast<double>(cells.size());
  });
}
BENCHMARK(BM_AverageXY21x21BesideCopy)->UseManualTime()->Iterations(4)->Unit(benchmark::kSecond);

void BM_MedianXY5x7BesideCopy(benchmark::State& state) {
  StepBesideCopy(state, "median xy-filter", {0, 5, 7, 0, 1000}, 0);
  state.counters["largest_deviation"] = LargestDeviation(2, 3, [](std::vector<float> cells) {
    std::sort(cells.begin(), cells.end());
    return static_cast<double>(cells[cells.size() / 2]);
  });
}
BENCHMARK(BM_MedianXY5x7BesideCopy)->UseManualTime()->Iterations(4)->Unit(benchmark::kSecond);

}  // namespace
