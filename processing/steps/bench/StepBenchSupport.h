#pragma once
// What the step benchmarks share: a project folder in the temporary folder, a step run through
// the filter runner with its time, and the rounds that time a step beside a reference pass.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/PlatformState.h"
#include "platform/testing/BenchSupport.h"
#include "processing/control/FilterStepRunner.h"
#include "processing/steps/StepRoutineInstall.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"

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

// Runs `name` over the profile `data` with `floats` and IntParams[1] = `kind` through the filter
// runner; seconds.
inline double TimeFilterStep(const std::string& data, const std::string& name, std::array<float, 5> floats,
                             int32_t kind) {
  shell::FileHeader.DataFileNames[1] = data;
  shell::ReadListedFileHeader(1);
  shell::StepGlobals.CurrentStep = {};
  shell::StepGlobals.CurrentStep.StepName = name;
  shell::StepGlobals.CurrentStep.FloatParams = floats;
  shell::StepGlobals.CurrentStep.IntParams[1] = kind;
  FilterRunOptions options;
  bool failed = false;
  bool handled = false;
  bool rescale = false;
  platform::CancelProcessing = false;
  const auto start = platform::testsupport::BenchClock::now();
  RunFilterProcessingStep(failed, platform::CancelProcessing, handled, rescale, true, true, options);
  return platform::testsupport::SecondsSince(start);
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

}  // namespace processing::stepbench
