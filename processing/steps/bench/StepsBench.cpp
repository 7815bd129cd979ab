// The file routines of the processing steps over a profile of 10,000 traces of 1,024 float
// samples, each beside a plain shell::CopyDataFile of that profile in the same round, with the
// ratio step / copy: "running average" (width 11) and "subtracting average" ("mean2") with the
// goal of at most 1.4, "average xy-filter" 21 x 21 at most 2 (its box sums checked against the
// direct sums of some traces), "median xy-filter" 5 x 7 on all cores at most 6 (checked against a
// one-thread direct median of some traces), "spectrum spikes" with 3 passes on all cores at most
// 3 (its output compared byte for byte with a run on one thread), "deconvolution/shap." (spiking,
// filter 64 samples, design window 512 samples) on all cores at most 3 (its output compared with
// a run on one thread). The files lie in the temporary folder. Apart from the profile: the
// dispersion image of 48 traces of 2,048 samples for 200 velocities, each trace transformed
// once, beside the route that transforms every trace once per velocity (goal: at least 10 times
// faster, equal within 1e-5 of the image's peak). "fk filter-lineparts" in parts of 1,024
// traces beside the f-k round trips of its parts alone, at most 1.5, its output the same when
// every pass stays on one thread. "timedepth conversion" with the 2D velocity model (20 models)
// at most 2, and the 2D velocity file of the profile's mean velocities from that model at most 2.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/ParallelParts.h"
#include "platform/Progress.h"
#include "platform/RecordFile.h"
#include "platform/testing/BenchSupport.h"
#include "processing/control/FilterStepRunner.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/StepParameters.h"
#include "processing/control/TraceStepRunner.h"
#include "processing/steps/DispersionImage.h"
#include "processing/steps/StepRoutineInstall.h"
#include "processing/steps/VelocityFile2D.h"
#include "processing/steps/bench/StepBenchSupport.h"
#include "processing/steps/tests/DispersionPartRoute.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "shell/state/ShellState.h"
#include "signal/FKTransforms.h"
#include "velocity/VelocityState.h"

namespace {

using platform::testsupport::BenchClock;
using platform::testsupport::SecondsSince;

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
  processing::stepbench::TimeStepBeside(
      state, "copy", [&] { return processing::stepbench::TimeFilterStep(Project().Data(), name, floats, kind); },
      TimeCopy);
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

// The bytes of a file; empty when it cannot be read.
std::string FileBytes(const std::string& path) {
  std::string content;
  platform::ReadWholeFile(path, content);
  return content;
}

void BM_SpectrumSpikes3BesideCopy(benchmark::State& state) {
  const std::array<float, 5> floats{0, 3, 200, 50, 0};
  StepBesideCopy(state, "spectrum spikes", floats, 0);
  const std::string parallel = FileBytes(shell::Globals.OutputFileName);
  // While the kept workers serve this one part, every part of the step runs on its thread.
  double oneThread = 0;
  platform::RunParallelParts(1, [&](int) { oneThread = TimeStep("spectrum spikes", floats, 0); });
  state.counters["one_thread_s"] = oneThread;
  state.counters["same_as_one_thread"] =
      !parallel.empty() && parallel == FileBytes(shell::Globals.OutputFileName) ? 1 : 0;
}
BENCHMARK(BM_SpectrumSpikes3BesideCopy)->UseManualTime()->Iterations(4)->Unit(benchmark::kSecond);

// A shot gather of 48 traces of 2,048 samples (1 ms, 2 m apart) with two surface waves, and the
// grid of 200 phase velocities from 100 to 2090 m/s up to 150 Hz.
struct DispersionCase {
  static constexpr int32_t kTraces = 48;
  static constexpr int32_t kSamples = 2048;
  std::vector<std::vector<float>> Traces;
  processing::DispersionGrid Grid;
  DispersionCase() : Traces(kTraces + 1, std::vector<float>(kSamples + 1)) {
    for (int32_t p = 1; p <= kTraces; ++p) {
      const double x = 2.0 * (p - 1);
      for (int32_t i = 1; i <= kSamples; ++i) {
        const double t = (i - 1) * 0.001;
        double value = 0;
        for (const double velocity : {300.0, 700.0}) {
          const double a = M_PI * 25 * (t - 0.05 - x / velocity);
          value += (1 - 2 * a * a) * std::exp(-a * a);
        }
        Traces[static_cast<size_t>(p)][static_cast<size_t>(i)] = static_cast<float>(value * 1000);
      }
      Grid.Offsets.push_back(x);
    }
    Grid.TransformLength = kSamples;
    Grid.FrequencyIncrement = 1.0 / (0.001 * kSamples);
    Grid.Frequencies = static_cast<int32_t>(std::lround(150 / Grid.FrequencyIncrement)) + 1;
    for (int32_t j = 0; j < 200; ++j) Grid.Slownesses.push_back(1.0 / (100.0 + 10.0 * j));
  }
};

void BM_DispersionImageBesidePartRoute(benchmark::State& state) {
  const DispersionCase c;
  std::vector<double> fast;
  std::vector<double> route;
  std::vector<float> rows;
  std::vector<std::vector<float>> oracle;
  for (auto _ : state) {
    auto start = BenchClock::now();
    const processing::DispersionImage image(c.Grid, c.Traces, DispersionCase::kSamples);
    image.Rows(1, c.Grid.Frequencies, rows);
    fast.push_back(SecondsSince(start));
    start = BenchClock::now();
    oracle = processing::steptest::DispersionByPartRoute(c.Grid, c.Traces, DispersionCase::kSamples);
    route.push_back(SecondsSince(start));
    state.SetIterationTime(fast.back());
  }
  const size_t columns = c.Grid.Slownesses.size();
  double peak = 0;
  double deviation = 0;
  for (int32_t l = 1; l <= c.Grid.Frequencies; ++l) {
    for (size_t j = 0; j < columns; ++j) {
      const float value = rows[static_cast<size_t>(l - 1) * columns + j];
      peak = std::max<double>(peak, value);
      deviation = std::max<double>(deviation, std::fabs(value - oracle[static_cast<size_t>(l)][j]));
    }
  }
  state.counters["image_s"] = platform::testsupport::Median(fast);
  state.counters["part_route_s"] = platform::testsupport::Median(route);
  state.counters["route/image"] = platform::testsupport::MedianRatio(route, fast);
  state.counters["deviation/peak"] = peak > 0 ? deviation / peak : INFINITY;
}
BENCHMARK(BM_DispersionImageBesidePartRoute)->UseManualTime()->Iterations(4)->Unit(benchmark::kSecond);
// Checksum (FNV-1a) of all samples of the last run's output; 0 when it cannot be read.
uint64_t OutputChecksum() {
  platform::RecordFile file;
  shell::ReadDataFileHeader(shell::Globals.OutputFileName);
  if (!shell::OpenTraceFile(file, shell::Globals.OutputFileName)) return 0;
  shell::SampleArray samples{};
  uint64_t hash = 1469598103934665603ULL;
  for (int32_t t = 1; t <= kTraces; ++t) {
    if (!shell::ReadTrace(file, samples, kSamples)) return 0;
    for (int32_t i = 1; i <= kSamples; ++i) {
      uint32_t bits = 0;
      std::memcpy(&bits, &samples[static_cast<size_t>(i)], sizeof bits);
      hash = (hash ^ bits) * 1099511628211ULL;
    }
  }
  return hash;
}

void BM_DeconvolutionSpiking64BesideCopy(benchmark::State& state) {
  // Window 0 .. 51.15 (samples 1 .. 512), filter 6.35 (64 samples), lag 0; kind 2 "spiking".
  const std::array<float, 5> floats{0, 0, 51.15F, 6.35F, 0};
  StepBesideCopy(state, "deconvolution/shap.", floats, 2);
  const uint64_t allCores = OutputChecksum();
  // While the workers serve this run, the step's parts run on the one thread of part 0.
  uint64_t oneThread = 0;
  platform::RunParallelParts(2, [&](int part) {
    if (part != 0) return;
    state.counters["one_thread_s"] = TimeStep("deconvolution/shap.", floats, 2);
    oneThread = OutputChecksum();
  });
  state.counters["identical_to_one_thread"] = allCores != 0 && allCores == oneThread ? 1 : 0;
  state.counters["cores"] = platform::ParallelWidth();
  double load[1] = {0};
  if (::getloadavg(load, 1) == 1) state.counters["load_1min"] = load[0];
}
BENCHMARK(BM_DeconvolutionSpiking64BesideCopy)->UseManualTime()->Iterations(4)->Unit(benchmark::kSecond);
// "fk filter-lineparts" in parts of kFKLinePart traces ("pos. kx") through the trace runner;
// seconds. The output's bytes go to `output`.
constexpr int32_t kFKLinePart = 1024;
double TimeFKLineParts(std::string& output) {
  shell::FileHeader.DataFileNames[1] = Project().Data();
  shell::ReadListedFileHeader(1);
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  step = {};
  step.StepName = "fk filter-lineparts";
  step.MenuCode = shell::TraceProcessingMenuCode;
  step.IntParams[processing::FkFilterParams::LinePartTraces] = kFKLinePart;
  step.IntParams[processing::FkFilterParams::Input] = processing::FkFilterParams::PositiveKx;
  processing::TraceRunOptions options;
  bool failed = false;
  bool handled = false;
  platform::CancelProcessing = false;
  const auto start = BenchClock::now();
  processing::RunTraceProcessingStep(failed, platform::CancelProcessing, handled, true, true, options);
  const double seconds = SecondsSince(start);
  platform::ReadWholeFile(shell::Globals.OutputFileName, output);
  return failed ? INFINITY : seconds;
}

// The f-k round trips alone: each line part read and transformed forward and back; seconds.
double TimeFKRoundTrips() {
  shell::ReadDataFileHeader(Project().Data());
  shell::FileHeader.DataFileNames[1] = Project().Data();
  const auto start = BenchClock::now();
  for (int32_t first = 1; first <= kTraces; first += kFKLinePart) {
    bool error = false;
    const processing::FKTransformGrid grid =
        processing::TransformFileToFK({first, first + kFKLinePart - 1, 1, kSamples}, 0, error);
    int32_t unused = 0;
    processing::FKTransformInverse(unused, grid.Nt, grid.Ns, error);
  }
  return SecondsSince(start);
}

// Ratio to the round trips of its parts, goal at most 1.5; the output of a run whose passes
// all stay on one thread (the step run as a part of a parallel run) must be the same bytes.
void BM_FKLinePartsBesideRoundTrips(benchmark::State& state) {
  std::vector<double> steps;
  std::vector<double> trips;
  std::string threaded;
  std::string serial;
  TimeFKRoundTrips();
  TimeFKLineParts(threaded);
  for (auto _ : state) {
    trips.push_back(TimeFKRoundTrips());
    steps.push_back(TimeFKLineParts(threaded));
    state.SetIterationTime(steps.back());
  }
  platform::RunParallelParts(1, [&](int) { TimeFKLineParts(serial); });
  state.counters["step_s"] = platform::testsupport::Median(steps);
  state.counters["round_trips_s"] = platform::testsupport::Median(trips);
  state.counters["step/round_trips"] = platform::testsupport::MedianRatio(steps, trips);
  state.counters["identical_to_one_thread"] = !threaded.empty() && threaded == serial ? 1 : 0;
}
BENCHMARK(BM_FKLinePartsBesideRoundTrips)->UseManualTime()->Iterations(4)->Unit(benchmark::kSecond);

// 20 two-layer models along the profile (0 .. 500 m) in ROHDATA as the current 2D velocity model.
void Write2DVelocityModel() {
  const std::string folder = Project().Folder() + "/ROHDATA";
  platform::CreateFolder(folder);
  velocity::TwoDModelNames.clear();
  for (int32_t m = 0; m < 20; ++m) {
    const std::string name = "M" + std::to_string(m) + ".VEL";
    const double v = 0.08 + 0.002 * m;
    std::string content = "model\r\nMETER\r\n" + std::to_string(m * 26.0) + " 0\r\n";
    content += "0 " + std::to_string(v) + "\r\n2 " + std::to_string(v) + "\r\n";
    content += "2 " + std::to_string(1.5 * v) + "\r\n10 " + std::to_string(1.5 * v) + "\r\n";
    std::ofstream(folder + "/" + name, std::ios::binary) << content;
    velocity::TwoDModelNames.push_back(name);
  }
}

void BM_TimeDepthModelBesideCopy(benchmark::State& state) {
  Write2DVelocityModel();
  // Source 0 (the 2D model), kind 0, depths 0 .. 5 m.
  shell::ProcessingStep step;
  step.StepName = "timedepth conversion";
  step.FloatParams = {0, 0, 5, 0, 0};
  processing::stepbench::TimeStepBeside(state, "copy", [&] { return Project().TimeStep(step); }, TimeCopy);
}
BENCHMARK(BM_TimeDepthModelBesideCopy)->UseManualTime()->Iterations(4)->Unit(benchmark::kSecond);

// Writes the 2D velocity file of the profile from the 2D model as the filter window's Start
// does; seconds.
double TimeVelocityFile() {
  shell::FileHeader.DataFileNames[1] = Project().Data();
  shell::ReadListedFileHeader(1);
  const std::string name = Project().Folder() + "/ROHDATA/VELOC0001.DAT";
  const auto start = BenchClock::now();
  const bool written = processing::Generate2DVelocityFile({.VelocityFileName = name});
  const double seconds = SecondsSince(start);
  return written ? seconds : INFINITY;
}

void BM_VelocityFileBesideCopy(benchmark::State& state) {
  Write2DVelocityModel();
  processing::stepbench::TimeStepBeside(state, "copy", TimeVelocityFile, TimeCopy);
}
BENCHMARK(BM_VelocityFileBesideCopy)->UseManualTime()->Iterations(4)->Unit(benchmark::kSecond);

}  // namespace
