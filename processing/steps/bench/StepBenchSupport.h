#pragma once
// What the step benchmarks share: a project folder in the temporary folder (optionally holding a
// large float profile), a step run through the filter runner with its time, a plain copy of the
// profile, and the rounds that time a step beside a reference pass.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/PlatformState.h"
#include "platform/RecordFile.h"
#include "platform/testing/BenchSupport.h"
#include "processing/control/FilterStepRunner.h"
#include "processing/control/StepParameters.h"
#include "processing/control/TraceStepRunner.h"
#include "processing/steps/StepRoutineInstall.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "shell/scans/DataFilesInMemoryCopies.h"
#include "shell/state/ShellState.h"
#include "shell/testing/SyntheticProfile.h"

namespace processing::stepbench {

// A project folder named `prefix` + six characters, with PROCDATA, the project of the run with
// the step routines installed; removed at exit.
class StepBenchFolder {
 public:
  explicit StepBenchFolder(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) return;
    folder_ = pattern;
    platform::CreateFolder(folder_ + "/PROCDATA");
    shell::Globals.ProjectDir = folder_;
    InstallStepRoutines();
  }
  ~StepBenchFolder() {
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }
  StepBenchFolder(const StepBenchFolder&) = delete;
  StepBenchFolder& operator=(const StepBenchFolder&) = delete;
  const std::string& Path() const { return folder_; }

 private:
  std::string folder_;
};

// Runs `step` over the profile `data` through the filter runner, as the filter window's Start
// does; seconds.
inline double TimeFilterStep(const std::string& data, const shell::ProcessingStep& step) {
  shell::FileHeader.DataFileNames[1] = data;
  shell::ReadListedFileHeader(1);
  shell::StepGlobals.CurrentStep = step;
  FilterRunOptions options;
  bool failed = false;
  bool handled = false;
  bool rescale = false;
  platform::CancelProcessing = false;
  const auto start = platform::testsupport::BenchClock::now();
  RunFilterProcessingStep(failed, platform::CancelProcessing, handled, rescale, true, true, options);
  return platform::testsupport::SecondsSince(start);
}

// Runs `name` over the profile `data` with `floats` and IntParams[1] = `kind` through the filter
// runner; seconds.
inline double TimeFilterStep(const std::string& data, const std::string& name, std::array<float, 5> floats,
                             int32_t kind) {
  shell::ProcessingStep step;
  step.StepName = name;
  step.FloatParams = floats;
  step.IntParams[1] = kind;
  return TimeFilterStep(data, step);
}

// "speckle filter" ("Lee", cell size 9, strength 3) of `data` in project `folder` through the
// trace-processing runner, on its time slices when `timeSlices`; the output named `output` when
// given, else from the processing label. Seconds; infinite when the run failed.
inline double TimeLeeSpeckle(const std::string& folder, const std::string& data, bool timeSlices,
                             const std::string& output = "") {
  shell::Globals.ProjectDir = folder;
  shell::FileHeader.DataFileNames[1] = data;
  shell::ReadListedFileHeader(1);
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  step = {};
  step.StepName = "speckle filter";
  step.MenuCode = shell::TraceProcessingMenuCode;
  step.FloatParams[SpeckleParams::CellSize] = 9;
  step.FloatParams[SpeckleParams::Strength] = 3;
  if (!output.empty()) {
    shell::Globals.OutputFileName = output;
    shell::FileHeader.OutputHeaderFileName = shell::HeaderFileNameFor(output);
  }
  TraceRunOptions options;
  options.SpeckleItemIndex = 0;
  options.TimeSlice = timeSlices;
  bool failed = false;
  bool handled = false;
  platform::CancelProcessing = false;
  const auto start = platform::testsupport::BenchClock::now();
  RunTraceProcessingStep(failed, platform::CancelProcessing, handled, output.empty(), true, options);
  const double seconds = platform::testsupport::SecondsSince(start);
  return failed ? INFINITY : seconds;
}

// Times `step` and `reference` (each returning its seconds) in the same rounds, alternating
// which goes first, after an untimed round as the page cache settles; the counters step_s,
// <reference>_s and step/<reference> hold the medians and the median ratio.
template <class Step, class Reference>
void TimeStepBeside(benchmark::State& state, const std::string& referenceName, Step step, Reference reference) {
  std::vector<double> steps;
  std::vector<double> references;
  reference();
  step();
  for (auto _ : state) {
    if (steps.size() % 2 == 0) {
      references.push_back(reference());
      steps.push_back(step());
    } else {
      steps.push_back(step());
      references.push_back(reference());
    }
    state.SetIterationTime(steps.back());
  }
  state.counters["step_s"] = platform::testsupport::Median(steps);
  state.counters[referenceName + "_s"] = platform::testsupport::Median(references);
  state.counters["step/" + referenceName] = platform::testsupport::MedianRatio(steps, references);
}

// A profile of float samples 0.1 ns apart and traces TraceIncrement m apart; with TracesPerLine
// above 0 a 3D-file of lines of that many traces (EnsembleNumber 1, 2, ...) LineIncrement m apart.
struct BenchProfileShape {
  // The 3D-file of the time-slice benchmarks: 100 lines of 200 traces of 512 samples.
  static constexpr uint16_t kSliceSamples = 512;
  static constexpr int32_t kSliceLines = 100;
  static constexpr int32_t kSliceTracesPerLine = 200;
  static constexpr int32_t kSliceTraces = kSliceLines * kSliceTracesPerLine;

  int32_t Traces = 0;
  uint16_t Samples = 0;
  float TraceIncrement = 0.05F;
  int32_t TracesPerLine = 0;
  float LineIncrement = 0;
};

// The project folder (with PROCDATA) of the runs, holding the profile `name` of sample(t, s)
// (both from 1), with the step routines installed; removed with it.
class BenchProject {
 public:
  BenchProject(const std::string& name, const BenchProfileShape& shape,
               const std::function<float(int32_t, int32_t)>& sample)
      : data_(Write(name, shape, sample)) {}
  const std::string& Data() const { return data_; }

  // Writes a further profile `name` (a path within the folder) of the shape; its path.
  std::string Write(const std::string& name, const BenchProfileShape& shape,
                    const std::function<float(int32_t, int32_t)>& sample) const {
    const std::string data = folder_.Path() + "/" + name;
    WriteProfile(data, shape, sample);
    return data;
  }
  const std::string& Folder() const { return folder_.Path(); }

  // Runs `step` on the profile as the filter window's Start does, the output in this project;
  // seconds.
  double TimeStep(const shell::ProcessingStep& step) const {
    shell::Globals.ProjectDir = folder_.Path();
    return TimeFilterStep(data_, step);
  }

  // Copies the profile trace by trace to COPY.DAT; seconds.
  double TimeCopy() const {
    shell::ReadDataFileHeader(data_);
    const auto start = platform::testsupport::BenchClock::now();
    shell::CopyDataFile(data_, folder_.Path() + "/COPY.DAT", false, 1, 1);
    return platform::testsupport::SecondsSince(start);
  }

 private:
  static void WriteProfile(const std::string& data, const BenchProfileShape& shape,
                           const std::function<float(int32_t, int32_t)>& sample) {
    shell::FileHeader = {};
    shell::FileHeader.LineIncrement = shape.LineIncrement;
    shell::FileHeader.TimeDimension = "ns";
    shell::testprofile::WriteSyntheticProfile(
        data,
        {.traces = shape.Traces, .samples = shape.Samples, .traceIncrement = shape.TraceIncrement, .timeIncrement = 0.1F},
        [&shape, &sample](int32_t t, shell::TTraceRecord& header, shell::SampleArray& trace) {
          header.TraceNumber = t;
          if (shape.TracesPerLine > 0) header.EnsembleNumber = (t - 1) / shape.TracesPerLine + 1;
          for (int32_t i = 1; i <= shape.Samples; ++i) trace[static_cast<size_t>(i)] = sample(t, i);
        });
  }

  StepBenchFolder folder_{"sv_steps_bench_"};
  std::string data_;
};

}  // namespace processing::stepbench
