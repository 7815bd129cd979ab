#pragma once
// Fixture of the step-runner tests: a project folder with PROCDATA, a recording progress
// reporter, small synthetic input profiles, a run of the trace-processing runner and the output
// profile read back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/Progress.h"
#include "platform/RecordingProgress.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/TraceStepRunner.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/scans/ScanState.h"
#include "shell/state/ShellState.h"
#include "shell/testing/ScanTestProfile.h"

namespace processing::runtest {

struct OutputTrace {
  int32_t number = 0;
  uint16_t marker = 0;
  float timeDelay = 0;
  std::vector<float> samples;  // samples[0] is sample 1
  int32_t ensemble = 0;
};

// Every sample of trace t is t.
inline float TraceNumberValue(int32_t t, int32_t) { return static_cast<float>(t); }

struct RunResult {
  bool failed = false;
  bool handled = false;
};

class TraceRunTest : public shell::scantest::ScanTest {
 protected:
  void SetUp() override {
    ScanTest::SetUp();
    shell::Globals.ProjectDir = folder_.Path();
    platform::CreateFolder(PathOf("PROCDATA"));
    platform::CancelProcessing = false;
  }
  void TearDown() override {
    platform::CancelProcessing = false;
    ScanTest::TearDown();
  }

  // LINE1.DAT with `traces` traces of `samples` samples (1 ns, 1 m), sample s of trace t being
  // value(t, s).
  template <class Value>
  std::string Input(int32_t traces, uint16_t samples, Value value, int32_t format = 3) {
    return WriteProfile("LINE1.DAT", {traces, samples, format, 1.0F, 1.0F, 0.0},
                        [&](int32_t t, shell::TTraceRecord& header, shell::SampleArray& trace) {
                          header.TraceNumber = t;
                          for (int32_t s = 1; s <= samples; ++s) trace[s] = value(t, s);
                        });
  }

  // Makes `input` the primary profile with its header read and `name` the current step with
  // an empty edit list.
  static void Prepare(const std::string& input, const std::string& name) {
    shell::EditValues.Count = 0;
    shell::FileHeader.DataFileNames[1] = input;
    shell::ReadListedFileHeader(1);
    shell::StepGlobals.CurrentStep.StepName = name;
    shell::StepGlobals.CurrentStep.MenuCode = shell::TraceProcessingMenuCode;
  }

  RunResult Run() {
    RunResult result;
    RunTraceProcessingStep(result.failed, platform::CancelProcessing, result.handled, true, true, options_);
    return result;
  }

  // The output profile: its header into the header globals, its traces returned.
  static std::vector<OutputTrace> ReadOutput() {
    std::vector<OutputTrace> traces;
    shell::FileHeader.HeaderFileName = shell::FileHeader.OutputHeaderFileName;
    shell::ReadFileHeader(1, shell::HeaderModeKeepDisplay, 0);
    if (shell::FileHeader.HeaderReadError) return traces;
    platform::RecordFile file;
    if (!shell::OpenTraceFile(file, shell::Globals.OutputFileName)) return traces;
    shell::SampleArray samples{};
    for (int32_t t = 1; t <= shell::FileHeader.NumberOfTraces; ++t) {
      if (!shell::ReadTrace(file, samples, shell::FileHeader.NumberOfSamples)) break;
      const shell::TTraceRecord& header = shell::Traces.TraceHeader;
      traces.push_back({header.TraceNumber, header.Marker, header.TimeDelay,
                        std::vector<float>(samples.begin() + 1, samples.begin() + 1 + shell::FileHeader.NumberOfSamples),
                        header.EnsembleNumber});
    }
    return traces;
  }

  // The first sample of every output trace.
  static std::vector<float> FirstSamples(const std::vector<OutputTrace>& traces) {
    std::vector<float> firsts;
    for (const OutputTrace& trace : traces) firsts.push_back(trace.samples.empty() ? 0.0F : trace.samples[0]);
    return firsts;
  }

  // Sets edit entry i (from 1) and the count.
  static void EditEntry(int32_t i, int32_t trace, float value) {
    shell::EditValues.TraceNumbers[i] = trace;
    shell::EditValues.Values[i] = value;
    shell::EditValues.Count = std::max(shell::EditValues.Count, i);
  }

  static shell::ProcessingStep& Step() { return shell::StepGlobals.CurrentStep; }

  TraceRunOptions options_;
  platform::RecordingProgress progress_;
  platform::ScopedProgress scopedProgress_{progress_};
};

}  // namespace processing::runtest
