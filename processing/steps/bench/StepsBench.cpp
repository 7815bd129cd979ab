// The file routines of the processing steps over a profile of 10,000 traces of 1,024 float
// samples, each beside a plain shell::CopyDataFile of that profile in the same round, with the
// ratio step / copy: "running average" (width 11) and "subtracting average" ("mean2") with the
// goal of at most 1.4, "average xy-filter" 21 x 21 at most 2 (its box sums checked against the
// direct sums of some traces), "median xy-filter" 5 x 7 on all cores at most 6 (checked against a
// one-thread direct median of some traces), "timedepth conversion" with the 2D velocity model
// (20 models) at most 2. The files lie in the temporary folder.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/Progress.h"
#include "platform/RecordFile.h"
#include "platform/testing/BenchSupport.h"
#include "processing/control/FilterStepRunner.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/steps/StepRoutineInstall.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "shell/scans/DataFilesInMemoryCopies.h"
#include "shell/state/ShellState.h"
#include "velocity/VelocityState.h"

namespace {

using platform::testsupport::BenchClock;
using platform::testsupport::SecondsSince;

constexpr int32_t kTraces = 10000;
constexpr uint16_t kSamples = 1024;
// Traces whose output is checked against a direct computation.
constexpr int32_t kCheckedTraces = 60;

// A project folder with PROCDATA and the profile; removed at exit.
class StepsBenchProject {
 public:
  StepsBenchProject() {
    std::string pattern = (std::filesystem::temp_directory_path() / "sv_steps_bench_XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return;
    folder_ = pattern;
    platform::CreateFolder(folder_ + "/PROCDATA");
    shell::Globals.ProjectDir = folder_;
    processing::InstallStepRoutines();
    WriteProfile();
  }
  ~StepsBenchProject() {
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }
  const std::string& Data() const { return data_; }
  const std::string& Folder() const { return folder_; }
  // Sample s of trace t (both from 1).
  static float Sample(int32_t t, int32_t s) {
    const double peak = kSamples * (0.3 + 0.05 * std::sin(0.01 * t));
    return static_cast<float>(1000 * std::exp(-0.001 * (s - peak) * (s - peak)) * std::cos(0.5 * (s - peak)) +
                              30 * std::sin(0.37 * t * s));
  }

 private:
  void WriteProfile() {
    data_ = folder_ + "/LARGE.DAT";
    shell::FileHeader = {};
    shell::FileHeader.NumberOfTraces = shell::FileHeader.HeaderTraceCount = kTraces;
    shell::FileHeader.NumberOfSamples = kSamples;
    shell::FileHeader.DataFormat = 3;
    shell::FileHeader.TimeIncrement = 0.1F;
    shell::FileHeader.TimeRange = kSamples * 0.1F;
    shell::FileHeader.TraceIncrement = 0.05F;
    shell::FileHeader.TimeDimension = "ns";
    shell::FileHeader.ProfileDirection = "X";
    shell::FileHeader.OutputHeaderFileName = shell::HeaderFileNameFor(data_);
    shell::WriteFileHeader(false);
    platform::RecordFile file;
    file.Open(data_, platform::OpenMode::Create, shell::TraceRecordLength());
    shell::SampleArray trace{};
    for (int32_t t = 1; t <= kTraces; ++t) {
      shell::ClearTraceRecord();
      shell::Traces.TraceHeader.TraceNumber = t;
      for (int32_t i = 1; i <= kSamples; ++i) trace[i] = Sample(t, i);
      bool failed = false;
      shell::WriteTrace(file, trace, shell::Traces.TraceHeader, kSamples, "", 0, failed);
    }
    file.Close();
  }
  std::string folder_;
  std::string data_;
};

StepsBenchProject& Project() {
  static StepsBenchProject project;
  return project;
}

// Further parameters of a step, set after the floats and the kind.
using StepSetUp = std::function<void(shell::ProcessingStep&)>;

// Runs `name` with `floats` and IntParams[1] = `kind` through the filter runner; seconds.
double TimeStep(const std::string& name, std::array<float, 5> floats, int32_t kind, const StepSetUp& setUp) {
  shell::FileHeader.DataFileNames[1] = Project().Data();
  shell::ReadListedFileHeader(1);
  shell::StepGlobals.CurrentStep = {};
  shell::StepGlobals.CurrentStep.StepName = name;
  shell::StepGlobals.CurrentStep.FloatParams = floats;
  shell::StepGlobals.CurrentStep.IntParams[1] = kind;
  if (setUp) setUp(shell::StepGlobals.CurrentStep);
  processing::FilterRunOptions options;
  bool failed = false;
  bool handled = false;
  bool rescale = false;
  platform::CancelProcessing = false;
  const auto start = BenchClock::now();
  processing::RunFilterProcessingStep(failed, platform::CancelProcessing, handled, rescale, true, true, options);
  return SecondsSince(start);
}

double TimeCopy() {
  shell::ReadDataFileHeader(Project().Data());
  const auto start = BenchClock::now();
  shell::CopyDataFile(Project().Data(), Project().Folder() + "/COPY.DAT", false, 1, 1);
  return SecondsSince(start);
}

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
          cells.push_back(StepsBenchProject::Sample(u, k));
        }
      }
      largest = std::max<double>(largest, std::fabs(output[t - 1][s - 1] - static_cast<float>(direct(cells))));
    }
  }
  return largest;
}

void StepBesideCopy(benchmark::State& state, const std::string& name, std::array<float, 5> floats, int32_t kind,
                    const StepSetUp& setUp = {}) {
  std::vector<double> steps;
  std::vector<double> copies;
  // An untimed round first, as the page cache settles.
  TimeCopy();
  TimeStep(name, floats, kind, setUp);
  for (auto _ : state) {
    if (steps.size() % 2 == 0) {
      copies.push_back(TimeCopy());
      steps.push_back(TimeStep(name, floats, kind, setUp));
    } else {
      steps.push_back(TimeStep(name, floats, kind, setUp));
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
  StepBesideCopy(state, "timedepth conversion", {0, 0, 5, 0, 0}, 0, [](shell::ProcessingStep& step) {
    step.IntParams[2] = 0;
    step.IntParams[3] = 0;
  });
}
BENCHMARK(BM_TimeDepthModelBesideCopy)->UseManualTime()->Iterations(4)->Unit(benchmark::kSecond);

}  // namespace
