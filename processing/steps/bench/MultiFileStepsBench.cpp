// The multi-file steps beside plain copies of the same traces in the same rounds:
// "combine files f.CMP" of 100 zero-offset lines of 10,000 traces of 512 16-bit samples
// interleaved into one profile, beside shell::CopyDataFile of a profile of as many traces
// (goal: at most 1.5);
// "correct 3Dtopography" of 100,000 traces of 256 samples with 65,500 scattered topography
// points, beside shell::CopyDataFile of the profile (goal: at most 2). The files lie in the
// temporary folder.
#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/testing/BenchSupport.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/StepParameters.h"
#include "processing/control/TraceStepRunner.h"
#include "processing/steps/bench/StepBenchSupport.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/DataFilesInMemoryCopies.h"
#include "shell/state/ShellState.h"
#include "shell/testing/SyntheticProfile.h"
#include "signal/ProcessingState.h"

// A namespace of its own: the benchmarks of this folder build as one unit.
namespace multifilebench {

using platform::testsupport::BenchClock;
using platform::testsupport::SecondsSince;
using processing::stepbench::StepBenchFolder;

constexpr int32_t kLines = 100;
constexpr int32_t kLineTraces = 10000;
constexpr uint16_t kLineSamples = 512;
constexpr int32_t kTopographyTraces = 100000;
constexpr uint16_t kTopographySamples = 256;
constexpr int32_t kTopographyPoints = 65500;

std::string WriteLine(const std::string& path, int32_t traces, uint16_t samples, int32_t format) {
  shell::FileHeader = {};
  shell::FileHeader.TimeDimension = "ns";
  shell::FileHeader.DistanceDimension = "METER";
  shell::testprofile::WriteSyntheticProfile(
      path, {.traces = traces, .samples = samples, .format = format, .traceIncrement = 0.05F, .timeIncrement = 0.1F},
      [samples](int32_t t, shell::TTraceRecord& header, shell::SampleArray& trace) {
        header.TraceNumber = t;
        for (int32_t i = 1; i <= samples; ++i) trace[static_cast<size_t>(i)] = static_cast<float>(1000 * std::sin(0.01 * t * i));
      });
  return path;
}

// Runs `name` over `data` from the trace-processing runner with `options`; seconds, infinite
// when the run failed.
double TimeTraceStep(const std::string& folder, const std::string& data, const shell::ProcessingStep& step,
                     processing::TraceRunOptions options) {
  shell::Globals.ProjectDir = folder;
  shell::FileHeader.DataFileNames[1] = data;
  shell::ReadListedFileHeader(1);
  shell::StepGlobals.CurrentStep = step;
  bool failed = false;
  bool handled = false;
  platform::CancelProcessing = false;
  const auto start = BenchClock::now();
  processing::RunTraceProcessingStep(failed, platform::CancelProcessing, handled, true, true, options);
  const double seconds = SecondsSince(start);
  return failed || platform::CancelProcessing ? INFINITY : seconds;
}

// Copies the profile `data` to COPY.DAT; seconds.
double TimeCopy(const std::string& folder, const std::string& data) {
  shell::ReadDataFileHeader(data);
  const auto start = BenchClock::now();
  shell::CopyDataFile(data, folder + "/COPY.DAT", false, 1, 1);
  return SecondsSince(start);
}

void BM_CombineZeroOffsetLinesBesideCopy(benchmark::State& state) {
  static StepBenchFolder folder("sv_combine_bench_");
  static std::vector<std::string> lines = [] {
    std::vector<std::string> names;
    for (int32_t k = 0; k < kLines; ++k) {
      names.push_back(WriteLine(folder.Path() + "/ZERO" + std::to_string(k) + ".DAT", kLineTraces, kLineSamples, 2));
    }
    return names;
  }();
  // A profile of as many traces as the lines together, copied as the reference.
  static const std::string all = WriteLine(folder.Path() + "/ALL.DAT", kLines * kLineTraces, kLineSamples, 2);
  processing::TraceProcessingDialog.SecondLineFiles.assign(lines.begin() + 1, lines.end());
  shell::ProcessingStep step;
  step.StepName = "combine files f.CMP";
  step.MenuCode = shell::TraceProcessingMenuCode;
  processing::TraceRunOptions options;
  options.CMPCombineItemIndex = processing::CombineFilesParams::ZeroOffsetLines;
  processing::stepbench::TimeStepBeside(
      state, "copy", [&] { return TimeTraceStep(folder.Path(), lines[0], step, options); },
      [&] { return TimeCopy(folder.Path(), all); });
}
BENCHMARK(BM_CombineZeroOffsetLinesBesideCopy)->UseManualTime()->Iterations(3)->Unit(benchmark::kSecond);

void BM_Correct3DTopographyBesideCopy(benchmark::State& state) {
  static StepBenchFolder folder("sv_topography_bench_");
  static const std::string data = [] {
    // Points scattered over the line's strip; the surface varies by 5 cm (10 samples more).
    std::mt19937 random(3);
    std::uniform_real_distribution<double> along(-10, kTopographyTraces * 0.05 + 10);
    std::uniform_real_distribution<double> across(-50, 50);
    std::ofstream topography(folder.Path() + "/TOPO.TXT");
    for (int32_t k = 0; k < kTopographyPoints; ++k) {
      const double x = along(random), y = across(random);
      topography << x << ' ' << y << ' ' << 100 + 0.025 * std::sin(x / 50) * std::cos(y / 20) << '\n';
    }
    return WriteLine(folder.Path() + "/LINE.DAT", kTopographyTraces, kTopographySamples, 3);
  }();
  processing::TopographyFileName = folder.Path() + "/TOPO.TXT";
  shell::ProcessingStep step;
  step.StepName = "correct 3Dtopography";
  step.MenuCode = shell::TraceProcessingMenuCode;
  step.FloatParams[processing::Topography3DParams::Velocity] = 0.1F;
  processing::stepbench::TimeStepBeside(
      state, "copy", [&] { return TimeTraceStep(folder.Path(), data, step, {}); },
      [&] { return TimeCopy(folder.Path(), data); });
}
BENCHMARK(BM_Correct3DTopographyBesideCopy)->UseManualTime()->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace multifilebench
