// The 2D-Walsh filter on the time slices of a 3D-file beside the 2D-Walsh filter of a profile of
// the same number of values, both run as the trace-processing window's Start runs them:
// - the time slices of 100 lines x 200 traces x 512 float samples ("use 3D-data": the file read
//   into memory, 512 slices of 200 x 100 filtered there, the file written back);
// - "2D-Walsh spectrum" and then "2D-Walsh filter" of 20000 traces x 512 samples;
// with the same pass polygon over the low sequencies. Printed: both times and the ratio
// time slices / 2D (no goal is set for it).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "processing/control/ProcessingControlState.h"
#include "processing/control/StepParameters.h"
#include "processing/control/TraceStepRunner.h"
#include "processing/steps/bench/StepBenchSupport.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/scans/ScanState.h"

namespace processing::stepbench {
namespace {

constexpr uint16_t kSamples = BenchProfileShape::kSliceSamples;
constexpr int32_t kLines = BenchProfileShape::kSliceLines;
constexpr int32_t kTracesPerLine = BenchProfileShape::kSliceTracesPerLine;
constexpr int32_t kProfileTraces = BenchProfileShape::kSliceTraces;

float Value(int32_t t, int32_t s) {
  return static_cast<float>(1000 * std::sin(0.05 * t + 0.11 * s) + 300 * std::cos(0.3 * s + 0.017 * t));
}

const BenchProject& SliceProject() {
  static const BenchProject project("VOLUME.DAT", {kProfileTraces, kSamples, 0.05F, kTracesPerLine, 0.05F}, Value);
  return project;
}
const BenchProject& ProfileProject() {
  static const BenchProject project("PROFILE.DAT", {kProfileTraces, kSamples, 0.05F}, Value);
  return project;
}

// The pass polygon over the lowest quarter of the sequencies on both axes.
void LowSequencyPolygon(int32_t traces, int32_t samples) {
  shell::EditValues.Count = 4;
  const int32_t xs[] = {1, traces / 4, traces / 4, 1};
  const float ys[] = {1, 1, static_cast<float>(samples / 4), static_cast<float>(samples / 4)};
  for (int32_t i = 1; i <= 4; ++i) {
    shell::EditValues.TraceNumbers[i] = xs[i - 1];
    shell::EditValues.Values[i] = ys[i - 1];
  }
}

// Runs the current step on `data` through the trace-processing runner with output label
// `label`; seconds.
double TimeTraceStep(const BenchProject& project, const std::string& data, int32_t label, bool timeSlices) {
  shell::Globals.ProjectDir = project.Folder();
  shell::FileHeader.DataFileNames[1] = data;
  shell::ReadListedFileHeader(1);
  Sequence.ProcessingLabel = label;
  TraceRunOptions options;
  options.TimeSlice = timeSlices;
  bool failed = false;
  bool handled = false;
  platform::CancelProcessing = false;
  const auto start = platform::testsupport::BenchClock::now();
  RunTraceProcessingStep(failed, platform::CancelProcessing, handled, true, true, options);
  return platform::testsupport::SecondsSince(start);
}

void ChooseStep(const char* name) {
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  step = {};
  step.StepName = name;
  step.MenuCode = shell::TraceProcessingMenuCode;
}

double TimeSlices() {
  ChooseStep("2D-Walsh filter");
  LowSequencyPolygon(256, 128);
  return TimeTraceStep(SliceProject(), SliceProject().Data(), 1, true);
}

double TimeProfile() {
  const BenchProject& project = ProfileProject();
  ChooseStep("2D-Walsh spectrum");
  shell::StepGlobals.CurrentStep.FloatParams = {0, 1, kProfileTraces, 1, kSamples};
  OutputNaming.SavedInputFileName = project.Data();
  double seconds = TimeTraceStep(project, project.Data(), 1, false);
  ChooseStep("2D-Walsh filter");
  LowSequencyPolygon(32768, kSamples);
  seconds += TimeTraceStep(project, project.Folder() + "/PROCDATA/PROFILE.01T", 2, false);
  return seconds;
}

void BM_WalshTimeSlicesBeside2DWalsh(benchmark::State& state) {
  TimeStepBeside(state, "2D", TimeSlices, TimeProfile);
}
BENCHMARK(BM_WalshTimeSlicesBeside2DWalsh)->UseManualTime()->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace processing::stepbench
