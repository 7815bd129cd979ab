#pragma once
// Fixture of the step routine tests: the step-runner fixture (project folder, synthetic input
// profiles, the output read back) with the routines installed, a run of a routine as the runners
// call it, and a run of the filter runner.
#include <string>
#include <string_view>
#include <vector>

#include "processing/control/FilterStepRunner.h"
#include "processing/control/StepRunSupport.h"
#include "processing/control/tests/TraceRunFixture.h"
#include "processing/steps/StepRoutineInstall.h"
#include "shell/profile/HeaderBackup.h"
#include "shell/profile/TraceFile.h"

namespace processing::steptest {

using runtest::OutputTrace;
using runtest::RunResult;

class StepTest : public runtest::TraceRunTest {
 protected:
  void SetUp() override {
    TraceRunTest::SetUp();
    InstallStepRoutines();
  }

  // `input` the primary profile and `name` the current step of the filter window.
  static void PrepareStep(const std::string& input, const std::string& name) {
    Prepare(input, name);
    Step().MenuCode = shell::FilterWindowMenuCode;
  }

  // The current step through the filter runner, output names from the processing label.
  RunResult RunFilter() {
    RunResult result;
    bool rescale = false;
    RunFilterProcessingStep(result.failed, platform::CancelProcessing, result.handled, rescale, true, true, filter_);
    return result;
  }

  // `routine` called as the runners call a step's routine.
  RunResult RunRoutine(StepRoutine routine, std::string_view mainFormName = {}) {
    RunResult result;
    result.handled = true;
    StartStepRun(true, mainFormName);
    StepRoutineCall call{result.failed, platform::CancelProcessing, true, mainFormName, filter_.PreviewImages};
    routine(call);
    shell::RestoreFileHeaderGlobals();
    return result;
  }

  // The trace headers of the output named by Globals.OutputFileName (NumberOfTraces and
  // NumberOfSamples of the header globals).
  static std::vector<shell::TTraceHeader> OutputTraceHeaders() {
    std::vector<shell::TTraceHeader> headers;
    platform::RecordFile file;
    if (!shell::OpenTraceFile(file, shell::Globals.OutputFileName)) return headers;
    shell::SampleArray samples{};
    for (int32_t t = 1; t <= shell::FileHeader.NumberOfTraces; ++t) {
      if (!shell::ReadTrace(file, samples, shell::FileHeader.NumberOfSamples)) break;
      headers.push_back(shell::Traces.TraceHeader);
    }
    return headers;
  }

  // The samples of every output trace, one trace after the other.
  static std::vector<float> AllOutputSamples() {
    std::vector<float> all;
    for (const OutputTrace& trace : ReadOutput()) all.insert(all.end(), trace.samples.begin(), trace.samples.end());
    return all;
  }

  // The ensemble number of every output trace.
  static std::vector<int32_t> Ensembles(const std::vector<OutputTrace>& traces) {
    std::vector<int32_t> ensembles;
    for (const OutputTrace& trace : traces) ensembles.push_back(trace.ensemble);
    return ensembles;
  }

  FilterRunOptions filter_;
};

}  // namespace processing::steptest
