// The reordering and resampling steps beside a plain shell::CopyDataFile of their input in the
// same round, with the ratio step / copy: "XFlipProfile" and "compress" (2 x 2) of a 1 GB
// format-3 profile (250,000 traces of 1,024 samples) with the goal of at most 1.3;
// "resort-traceheader" (by shuffled collection times) and "make equidist.traces" (interpolation
// at increment 1) of 200,000 irregularly spaced traces of 256 samples with the goal of at most 2.
// The files lie in the temporary folder.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/Progress.h"
#include "platform/RecordFile.h"
#include "platform/testing/BenchSupport.h"
#include "processing/control/FilterStepRunner.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/TraceStepRunner.h"
#include "processing/steps/StepRoutineInstall.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "shell/scans/DataFilesInMemoryCopies.h"
#include "shell/state/ShellState.h"
#include "shell/testing/SyntheticProfile.h"

// A namespace of its own: the benchmarks of this folder build as one unit.
namespace reorderbench {

using platform::testsupport::BenchClock;
using platform::testsupport::SecondsSince;

constexpr int32_t kLargeTraces = 250000;
constexpr uint16_t kLargeSamples = 1024;
constexpr int32_t kIrregularTraces = 200000;
constexpr uint16_t kIrregularSamples = 256;

// A project folder with PROCDATA and the two profiles; removed at exit.
class ReorderBenchProject {
 public:
  ReorderBenchProject() {
    std::string pattern = (std::filesystem::temp_directory_path() / "sv_reorder_bench_XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return;
    folder_ = pattern;
    platform::CreateFolder(folder_ + "/PROCDATA");
    shell::Globals.ProjectDir = folder_;
    processing::InstallStepRoutines();
    large_ = WriteProfile("LARGE.DAT", kLargeTraces, kLargeSamples);
    irregular_ = WriteProfile("IRREGULAR.DAT", kIrregularTraces, kIrregularSamples);
  }
  ~ReorderBenchProject() {
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }
  const std::string& Large() const { return large_; }
  const std::string& Irregular() const { return irregular_; }
  const std::string& Folder() const { return folder_; }

 private:
  // Traces at distances t + 0.4 sin t, collected at times shuffled over the traces.
  std::string WriteProfile(const std::string& name, int32_t traces, uint16_t samples) {
    const std::string path = folder_ + "/" + name;
    shell::FileHeader = {};
    shell::FileHeader.TimeDimension = "ns";
    shell::testprofile::WriteSyntheticProfile(
        path, {.traces = traces, .samples = samples, .timeIncrement = 0.1F},
        [traces, samples](int32_t t, shell::TTraceRecord& header, shell::SampleArray& trace) {
          header.TraceNumber = t;
          header.Distance = t + 0.4 * std::sin(t);
          header.TimeCollect = static_cast<double>((int64_t{t} * 7919) % traces);
          for (int32_t i = 1; i <= samples; ++i) trace[static_cast<size_t>(i)] = static_cast<float>(std::sin(0.01 * t * i));
        });
    return path;
  }
  std::string folder_;
  std::string large_;
  std::string irregular_;
};

ReorderBenchProject& Project() {
  static ReorderBenchProject project;
  return project;
}

// One step over `input`: its name, real parameters, first integer parameter and window.
struct BenchStep {
  const std::string* input;
  const char* name;
  std::array<float, 5> floats;
  int32_t kind;
  bool traceWindow;
};

double TimeStep(const BenchStep& step) {
  shell::FileHeader.DataFileNames[1] = *step.input;
  shell::ReadListedFileHeader(1);
  shell::StepGlobals.CurrentStep = {};
  shell::StepGlobals.CurrentStep.StepName = step.name;
  shell::StepGlobals.CurrentStep.FloatParams = step.floats;
  shell::StepGlobals.CurrentStep.IntParams[1] = step.kind;
  bool failed = false;
  bool handled = false;
  platform::CancelProcessing = false;
  const auto start = BenchClock::now();
  if (step.traceWindow) {
    shell::StepGlobals.CurrentStep.MenuCode = shell::TraceProcessingMenuCode;
    processing::TraceRunOptions options;
    processing::RunTraceProcessingStep(failed, platform::CancelProcessing, handled, true, true, options);
  } else {
    processing::FilterRunOptions options;
    bool rescale = false;
    processing::RunFilterProcessingStep(failed, platform::CancelProcessing, handled, rescale, true, true, options);
  }
  const double seconds = SecondsSince(start);
  return failed || platform::CancelProcessing ? INFINITY : seconds;
}

double TimeCopy(const std::string& input) {
  shell::ReadDataFileHeader(input);
  const auto start = BenchClock::now();
  shell::CopyDataFile(input, Project().Folder() + "/COPY.DAT", false, 1, 1);
  return SecondsSince(start);
}

void StepBesideCopy(benchmark::State& state, const BenchStep& step) {
  std::vector<double> steps;
  std::vector<double> copies;
  // An untimed round first, as the page cache settles.
  TimeCopy(*step.input);
  TimeStep(step);
  for (auto _ : state) {
    if (steps.size() % 2 == 0) {
      copies.push_back(TimeCopy(*step.input));
      steps.push_back(TimeStep(step));
    } else {
      steps.push_back(TimeStep(step));
      copies.push_back(TimeCopy(*step.input));
    }
    state.SetIterationTime(steps.back());
  }
  state.counters["step_s"] = platform::testsupport::Median(steps);
  state.counters["copy_s"] = platform::testsupport::Median(copies);
  state.counters["step/copy"] = platform::testsupport::MedianRatio(steps, copies);
}

void BM_XFlipProfile1GBBesideCopy(benchmark::State& state) {
  StepBesideCopy(state, {&Project().Large(), "XFlipProfile", {}, 0, true});
}
BENCHMARK(BM_XFlipProfile1GBBesideCopy)->UseManualTime()->Iterations(3)->Unit(benchmark::kSecond);

void BM_Compress2x2Of1GBBesideCopy(benchmark::State& state) {
  StepBesideCopy(state, {&Project().Large(), "compress", {0, 2, 2, 1, 1}, 0, false});
}
BENCHMARK(BM_Compress2x2Of1GBBesideCopy)->UseManualTime()->Iterations(3)->Unit(benchmark::kSecond);

void BM_ResortTraceheader200kBesideCopy(benchmark::State& state) {
  StepBesideCopy(state, {&Project().Irregular(), "resort-traceheader", {}, 1, true});
}
BENCHMARK(BM_ResortTraceheader200kBesideCopy)->UseManualTime()->Iterations(3)->Unit(benchmark::kSecond);

void BM_EquidistantTraces200kBesideCopy(benchmark::State& state) {
  StepBesideCopy(state, {&Project().Irregular(), "make equidist.traces", {0, 1, 1, kIrregularTraces, 0}, 0, true});
}
BENCHMARK(BM_EquidistantTraces200kBesideCopy)->UseManualTime()->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace reorderbench
