// The steps that run flows of other steps beside the same flows run directly through
// RunProcessingSequence on the same data in the same round, with the ratio step / flows (goal
// at most 1.5 each): "data fusion" of an HF and an LF line of 10,000 traces of 1,024 float
// samples each (normalising curve over both lines, LF damping), and "suppress multiples" of
// such a profile with two multiples and "primary phase" (three passes of four entries). The
// difference is what the steps add: planning, keeping and restoring the caller's state, the
// frequency scans, the scratch copy and the pick files. The files lie in the temporary folder.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "pickfiles/PickFile.h"
#include "pickfiles/PickState.h"
#include "platform/FileSystem.h"
#include "platform/PlatformState.h"
#include "platform/RecordFile.h"
#include "platform/testing/BenchSupport.h"
#include "processing/control/NormalizeCurveOverFiles.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/SequenceRunner.h"
#include "processing/control/StepParameters.h"
#include "processing/control/TraceStepRunner.h"
#include "processing/steps/DataFusionPlan.h"
#include "processing/steps/SubSequence.h"
#include "processing/steps/SuppressMultiples.h"
#include "processing/steps/bench/StepBenchSupport.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "shell/scans/ScanState.h"
#include "shell/state/ShellState.h"
#include "shell/testing/SyntheticProfile.h"
#include "signal/EditCurveFiles.h"

// Named apart from the other step benchmarks.
namespace processing::subsequencebench {
namespace {

using platform::testsupport::BenchClock;
using platform::testsupport::SecondsSince;

constexpr int32_t kTraces = 10000;
constexpr uint16_t kSamples = 1024;

// The primary's time (ns) at trace t; samples lie 0.1 ns apart.
double PrimaryTime(int32_t t) { return 20 + 0.002 * t; }

// A project folder holding profiles of kTraces x kSamples float samples.
class SubSequenceBenchProject {
 public:
  std::string Write(const std::string& name, const std::function<float(int32_t, int32_t)>& sample) const {
    const std::string data = folder_.Path() + "/" + name;
    shell::FileHeader = {};
    shell::FileHeader.TimeDimension = "ns";
    shell::FileHeader.DistanceDimension = "METER";
    shell::testprofile::WriteSyntheticProfile(
        data, {.traces = kTraces, .samples = kSamples, .traceIncrement = 0.05F, .timeIncrement = 0.1F},
        [&sample](int32_t t, shell::TTraceRecord& header, shell::SampleArray& trace) {
          header.TraceNumber = t;
          header.Distance = static_cast<float>(0.05 * (t - 1));
          for (int32_t i = 1; i <= kSamples; ++i) trace[static_cast<size_t>(i)] = sample(t, i);
        });
    return data;
  }
  std::string PathOf(const std::string& name) const { return folder_.Path() + "/" + name; }

 private:
  stepbench::StepBenchFolder folder_{"sv_subseq_bench_"};
};

// Cleared when a timed run failed or was cancelled: its time would mean nothing.
struct RunsCompleted {
  bool All = true;
  void Note(bool failed) { All = All && !failed && !platform::CancelProcessing; }
};

// The planned flow run on `input` into `output` as the sequence window runs it; seconds.
double TimeFlow(const std::vector<SubSequenceEntry>& entries, const std::string& input, const std::string& output,
                RunsCompleted& runs) {
  SubSequenceCaller::Plan(entries);
  shell::FileHeader.DataFileNames[1] = input;
  shell::ReadListedFileHeader(1);
  shell::Globals.OutputFileName = output;
  shell::FileHeader.OutputHeaderFileName = shell::HeaderFileNameFor(output);
  SequenceRunOptions options;
  bool keepLabel = false;
  bool failed = false;
  platform::CancelProcessing = false;
  const auto start = BenchClock::now();
  RunProcessingSequence(keepLabel, failed, platform::CancelProcessing, false, options);
  const double seconds = SecondsSince(start);
  runs.Note(failed);
  return seconds;
}

// `step` on `data` from the trace-processing runner, the output named from the label; seconds.
double TimeTraceStep(const std::string& data, const shell::ProcessingStep& step, RunsCompleted& runs) {
  shell::FileHeader.DataFileNames[1] = data;
  shell::ReadListedFileHeader(1);
  shell::StepGlobals.CurrentStep = step;
  TraceRunOptions options;
  bool failed = false;
  bool handled = false;
  platform::CancelProcessing = false;
  const auto start = BenchClock::now();
  RunTraceProcessingStep(failed, platform::CancelProcessing, handled, true, true, options);
  const double seconds = SecondsSince(start);
  runs.Note(failed);
  return seconds;
}

void BM_DataFusionBesideItsFlows(benchmark::State& state) {
  const SubSequenceBenchProject project;
  const auto wave = [](double period) {
    return [period](int32_t t, int32_t s) {
      return static_cast<float>(1000 * std::sin(2 * M_PI * s / period) + 50 * std::sin(0.37 * t * s));
    };
  };
  const std::string high = project.Write("LINE1.DAT", wave(4));
  const std::string low = project.Write("LINE2.DAT", wave(16));
  shell::Globals.ProjectDir = platform::FolderOfPath(high);
  shell::ProcessingStep step;
  step.StepName = "data fusion";
  step.MenuCode = shell::TraceProcessingMenuCode;
  step.FloatParams = {0, 6, 50, 0, 0};
  RunsCompleted runs;

  const auto flows = [&] {
    // The frequencies from the headers, as the step's scan finds them.
    const FusionLineValues lowLine{1000 / 1.6F, 1000, 0.1F, 1};
    const FusionLineValues highLine{1000 / 0.4F, 1000, 0.1F, 1};
    double seconds = TimeFlow(DataFusionFirstPass(step, lowLine, 0.1F), low, project.PathOf("REF_A1.DAT"), runs);
    seconds += TimeFlow(DataFusionFirstPass(step, highLine, 0.1F), high, project.PathOf("REF_A2.DAT"), runs);
    const auto start = BenchClock::now();
    shell::GlobalSettings.ImportDir = shell::Globals.ProjectDir;
    Sequence.ChosenFileNames = {"REF_A1.DAT", "REF_A2.DAT"};
    shell::EditPointTable& list = shell::EditValues;
    const std::array<GainCurvePoint, 3> curve = DataFusionGainCurve(true, 6, 50, kSamples * 0.1F, 0.1F);
    list.Count = 3;
    for (size_t i = 0; i < curve.size(); ++i) {
      list.Values2[i + 1] = curve[i].Time;
      list.TraceNumbers[i + 1] = curve[i].Sample;
      list.Values[i + 1] = curve[i].Gain;
    }
    SaveEditCurveFile("manual gain (y)", "099");
    const std::string gainFile = EditCurveFileName("manual gain (y)", "099");
    SubSequenceCaller::Plan(DataFusionSecondPass(step, true, 0, gainFile));
    shell::ReadDataFileHeader(project.PathOf("REF_A1.DAT"));
    CalcNormalizeCurveOverFiles(1);
    const float level = Sequence.SequenceList[1].FloatParams[NormalizeParams::Level];
    seconds += SecondsSince(start);
    seconds += TimeFlow(DataFusionSecondPass(step, true, level, gainFile), project.PathOf("REF_A1.DAT"),
                        project.PathOf("REF_B1.DAT"), runs);
    seconds += TimeFlow(DataFusionSecondPass(step, false, level, gainFile), project.PathOf("REF_A2.DAT"),
                        project.PathOf("REF_B2.DAT"), runs);
    SecondProfile.SecondProfileFile = project.PathOf("REF_B2.DAT");
    SecondProfile.SecondProfileHeaderFile = shell::HeaderFileNameFor(SecondProfile.SecondProfileFile);
    seconds += TimeFlow(DataFusionMixing(step), project.PathOf("REF_B1.DAT"), project.PathOf("REF_F.DAT"), runs);
    return seconds;
  };
  stepbench::TimeStepBeside(state, "flows", [&] { return TimeTraceStep(high, step, runs); }, flows);
  if (!runs.All) state.SkipWithError("a run failed");
}

void BM_SuppressMultiplesBesideItsFlows(benchmark::State& state) {
  const SubSequenceBenchProject project;
  const std::string data = project.Write("LINE1.DAT", [](int32_t t, int32_t s) {
    const double time = 0.1 * (s - 1);
    double sum = 0;
    for (int32_t order = 1; order <= 3; ++order) {
      const double x = (time - order * PrimaryTime(t)) / 0.3;
      sum += 1000.0 / order * std::exp(-x * x);
    }
    return static_cast<float>(sum + 20 * std::sin(0.37 * t * s));
  });
  shell::Globals.ProjectDir = platform::FolderOfPath(data);
  platform::CreateFolder(project.PathOf("LINEDATA"));
  // The picks of the primary; multiplied by 1, 2 and 3 for the reference passes.
  const auto savePicks = [](const std::string& name, int32_t factor) {
    picks::TotalLineGraphRecord set;
    for (int32_t t = 1; t <= kTraces; ++t) {
      picks::LineGraphValueRecord pick;
      pick.Distance = 0.05 * (t - 1);
      pick.Time = factor * PrimaryTime(t);
      pick.TraceNumber = t;
      set.LineGraphValues.push_back(pick);
    }
    int32_t count = kTraces;
    bool failed = false;
    picks::SavePickFile(count, set, failed, name);
  };
  savePicks("LINE1", 1);
  shell::ProcessingStep step;
  step.StepName = "suppress multiples";
  step.MenuCode = shell::TraceProcessingMenuCode;
  step.IntParams[SuppressMultiplesParams::PrimaryPhase] = 1;
  step.FloatParams = {0, 2, 0.5F, 2, 5};
  RunsCompleted runs;

  const auto flows = [&] {
    const float timeRange = (kSamples - 1) * 0.1F;
    const std::array<std::string, 3> inputs{data, project.PathOf("REF_P1.DAT"), project.PathOf("REF_P2.DAT")};
    double seconds = 0;
    for (int32_t p = 0; p <= 2; ++p) {
      const std::string& input = inputs[static_cast<size_t>(p)];
      const std::string name = platform::FileNameOfPath(input);
      const auto start = BenchClock::now();
      if (p > 0) savePicks(name.substr(0, name.size() - 4), p + 1);
      seconds += SecondsSince(start);
      const std::string output = p < 2 ? inputs[static_cast<size_t>(p + 1)] : project.PathOf("REF_P3.DAT");
      seconds += TimeFlow(SuppressMultiplesPass(step, timeRange), input, output, runs);
    }
    return seconds;
  };
  stepbench::TimeStepBeside(state, "flows", [&] { return TimeTraceStep(data, step, runs); }, flows);
  if (!runs.All) state.SkipWithError("a run failed");
}

}  // namespace
}  // namespace processing::subsequencebench

BENCHMARK(processing::subsequencebench::BM_DataFusionBesideItsFlows)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kSecond);
BENCHMARK(processing::subsequencebench::BM_SuppressMultiplesBesideItsFlows)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kSecond);
