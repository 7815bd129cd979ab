#pragma once
// What the step benchmarks share: a project in the temporary folder holding a large float
// profile, a step run on it through the filter runner and a plain copy of it (reading and
// writing every trace), each timed in seconds.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/FileSystem.h"
#include "platform/RecordFile.h"
#include "processing/steps/StepRoutineInstall.h"
#include "shell/profile/TraceFile.h"
#include "shell/state/ShellState.h"

#include "platform/Progress.h"
#include "platform/testing/BenchSupport.h"
#include "processing/control/FilterStepRunner.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "shell/scans/DataFilesInMemoryCopies.h"

namespace processing::stepbench {

// A profile of float samples 0.1 ns apart and traces TraceIncrement m apart; with TracesPerLine
// above 0 a 3D-file of lines of that many traces (EnsembleNumber 1, 2, ...) LineIncrement m apart.
struct BenchProfileShape {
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
               const std::function<float(int32_t, int32_t)>& sample) {
    std::string pattern = (std::filesystem::temp_directory_path() / "sv_steps_bench_XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return;
    folder_ = pattern;
    platform::CreateFolder(folder_ + "/PROCDATA");
    shell::Globals.ProjectDir = folder_;
    InstallStepRoutines();
    data_ = folder_ + "/" + name;
    WriteProfile(shape, sample);
  }
  ~BenchProject() {
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }
  BenchProject(const BenchProject&) = delete;
  BenchProject& operator=(const BenchProject&) = delete;
  const std::string& Data() const { return data_; }

  // Runs `step` on the profile as the filter window's Start does, the output in this project;
  // seconds.
  double TimeStep(const shell::ProcessingStep& step) const {
    shell::Globals.ProjectDir = folder_;
    shell::FileHeader.DataFileNames[1] = data_;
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

  // Copies the profile trace by trace to COPY.DAT; seconds.
  double TimeCopy() const {
    shell::ReadDataFileHeader(data_);
    const auto start = platform::testsupport::BenchClock::now();
    shell::CopyDataFile(data_, folder_ + "/COPY.DAT", false, 1, 1);
    return platform::testsupport::SecondsSince(start);
  }

 private:
  void WriteProfile(const BenchProfileShape& shape, const std::function<float(int32_t, int32_t)>& sample) {
    shell::FileHeaderGlobals& h = shell::FileHeader;
    h = {};
    h.NumberOfTraces = h.HeaderTraceCount = shape.Traces;
    h.NumberOfSamples = shape.Samples;
    h.DataFormat = 3;
    h.TimeIncrement = 0.1F;
    h.TimeRange = static_cast<float>(shape.Samples) * 0.1F;
    h.TraceIncrement = shape.TraceIncrement;
    h.LineIncrement = shape.LineIncrement;
    h.TimeDimension = "ns";
    h.ProfileDirection = "X";
    h.OutputHeaderFileName = shell::HeaderFileNameFor(data_);
    shell::WriteFileHeader(false);
    platform::RecordFile file;
    file.Open(data_, platform::OpenMode::Create, shell::TraceRecordLength());
    shell::SampleArray trace{};
    for (int32_t t = 1; t <= shape.Traces; ++t) {
      shell::ClearTraceRecord();
      shell::Traces.TraceHeader.TraceNumber = t;
      if (shape.TracesPerLine > 0) shell::Traces.TraceHeader.EnsembleNumber = (t - 1) / shape.TracesPerLine + 1;
      for (int32_t i = 1; i <= shape.Samples; ++i) trace[static_cast<size_t>(i)] = sample(t, i);
      bool failed = false;
      shell::WriteTrace(file, trace, shell::Traces.TraceHeader, shape.Samples, "", 0, failed);
    }
    file.Close();
  }

  std::string folder_;
  std::string data_;
};

}  // namespace processing::stepbench
