// The trace-processing runner on a large format-3 profile (1 GB by default; the variable
// SV_BENCH_PROFILE_MB sets another size): "AGC-Gain" and "remove" each beside a plain
// shell::CopyDataFile of the same profile in the same round, with the ratio step / copy (the
// goal is at most 1.3). And "correct max. phase" on 10,000 and 40,000 traces: the ratio of the
// two times (the goal is at most 4.5, linear growth being 4). The flow ["meanfilter",
// "AGC-Gain"] through the sequence runner over the same profile beside its two steps run alone
// and the copy in the same round: the flow and the sum of the steps per copy, and the flow per
// sum of the steps (the goal is at most 1.1). The files lie in the temporary folder.
#include <benchmark/benchmark.h>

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
#include "processing/control/SequenceRunner.h"
#include "processing/control/TraceStepRunner.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProcessingHistory.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "shell/scans/DataFilesInMemoryCopies.h"
#include "shell/scans/ScanState.h"
#include "shell/state/ShellState.h"
#include "shell/testing/SyntheticProfile.h"

namespace {

using platform::testsupport::BenchClock;
using platform::testsupport::SecondsSince;

constexpr uint16_t kStepBenchSamples = 1000;

// A project folder with PROCDATA and profiles written on demand; removed at exit.
class StepBenchProject {
 public:
  StepBenchProject() {
    std::string pattern = (std::filesystem::temp_directory_path() / "sv_step_bench_XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return;
    folder_ = pattern;
    platform::CreateFolder(folder_ + "/PROCDATA");
    shell::Globals.ProjectDir = folder_;
  }
  ~StepBenchProject() {
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }
  // NAME.DAT with `traces` traces of `samples` float samples: a wavelet whose peak wanders.
  std::string Profile(const std::string& name, int32_t traces, uint16_t samples) {
    const std::string data = folder_ + "/" + name + ".DAT";
    shell::FileHeader = {};
    shell::FileHeader.TimeDimension = "ns";
    shell::testprofile::WriteSyntheticProfile(
        data, {.traces = traces, .samples = samples, .traceIncrement = 0.05F, .timeIncrement = 0.1F},
        [samples](int32_t t, shell::TTraceRecord& header, shell::SampleArray& trace) {
          header.TraceNumber = t;
          for (int32_t i = 1; i <= samples; ++i) trace[i] = shell::testprofile::WanderingWavelet(t, i, samples);
        });
    return data;
  }
  const std::string& Folder() const { return folder_; }

 private:
  std::string folder_;
};

StepBenchProject& Project() {
  static StepBenchProject project;
  return project;
}

int32_t LargeProfileTraces() {
  const char* size = std::getenv("SV_BENCH_PROFILE_MB");
  const double megabytes = size != nullptr ? std::atof(size) : 1024.0;
  const double traceBytes = 158.0 + 4.0 * kStepBenchSamples;
  return static_cast<int32_t>(megabytes * 1024 * 1024 / traceBytes);
}

const std::string& LargeProfile() {
  static const std::string data = Project().Profile("LARGE", LargeProfileTraces(), kStepBenchSamples);
  return data;
}

// Runs the current step (set up by `setUp`) over `data` through the trace-processing runner
// (the filter runner for a step of the filter window), several traces at once where the step
// allows it unless `oneByOne`; seconds.
template <class SetUp>
double TimeStep(const std::string& data, const std::string& name, SetUp setUp, bool oneByOne = false,
                int16_t menuCode = shell::TraceProcessingMenuCode) {
  shell::FileHeader.DataFileNames[1] = data;
  shell::ReadListedFileHeader(1);
  shell::StepGlobals.CurrentStep = {};
  shell::StepGlobals.CurrentStep.StepName = name;
  setUp(shell::StepGlobals.CurrentStep);
  bool failed = false;
  bool handled = false;
  platform::CancelProcessing = false;
  const auto start = BenchClock::now();
  if (menuCode == shell::FilterWindowMenuCode) {
    processing::FilterRunOptions options;
    options.TracesAtOnce = !oneByOne;
    bool rescale = false;
    processing::RunFilterProcessingStep(failed, platform::CancelProcessing, handled, rescale, true, true, options);
  } else {
    processing::TraceRunOptions options;
    options.TracesAtOnce = !oneByOne;
    processing::RunTraceProcessingStep(failed, platform::CancelProcessing, handled, true, true, options);
  }
  return SecondsSince(start);
}

double TimeCopy(const std::string& data) {
  shell::ReadDataFileHeader(data);
  const auto start = BenchClock::now();
  shell::CopyDataFile(data, Project().Folder() + "/COPY.DAT", false, 1, 1);
  return SecondsSince(start);
}

template <class SetUp>
void StepBesideCopy(benchmark::State& state, const std::string& name, SetUp setUp, bool oneByOne = false) {
  const std::string& data = LargeProfile();
  std::vector<double> steps;
  std::vector<double> copies;
  // An untimed round first: the first passes of a process meet a page cache not yet settled.
  TimeCopy(data);
  TimeStep(data, name, setUp, oneByOne);
  // The two passes take turns at going first, so that neither always meets the other's
  // written pages still being flushed.
  for (auto _ : state) {
    if (steps.size() % 2 == 0) {
      copies.push_back(TimeCopy(data));
      steps.push_back(TimeStep(data, name, setUp, oneByOne));
    } else {
      steps.push_back(TimeStep(data, name, setUp, oneByOne));
      copies.push_back(TimeCopy(data));
    }
    state.SetIterationTime(steps.back());
  }
  const double megabytes = static_cast<double>(std::filesystem::file_size(data)) / 1e6;
  state.counters["step_s"] = platform::testsupport::Median(steps);
  state.counters["copy_s"] = platform::testsupport::Median(copies);
  state.counters["step_MBps"] = megabytes / platform::testsupport::Median(steps);
  state.counters["step/copy"] = platform::testsupport::MedianRatio(steps, copies);
}

void SetUpAgcGainBench(shell::ProcessingStep& step) {
  step.FloatParams[1] = 5;
  step.FloatParams[2] = 1;
  step.FloatParams[3] = 100;
}

void SetUpMeanFilterBench(shell::ProcessingStep& step) { step.FloatParams[1] = 5; }

void BM_AgcGainBesideCopy(benchmark::State& state) { StepBesideCopy(state, "AGC-Gain", SetUpAgcGainBench); }
BENCHMARK(BM_AgcGainBesideCopy)->UseManualTime()->Iterations(4)->Unit(benchmark::kSecond);

// The same with one trace after the other: what working on several traces at once gains.
void BM_AgcGainOneByOneBesideCopy(benchmark::State& state) {
  StepBesideCopy(state, "AGC-Gain", SetUpAgcGainBench, true);
}
BENCHMARK(BM_AgcGainOneByOneBesideCopy)->UseManualTime()->Iterations(4)->Unit(benchmark::kSecond);

void BM_RemoveBesideCopy(benchmark::State& state) {
  StepBesideCopy(state, "remove", [](shell::ProcessingStep&) {
    shell::EditValues.Count = 2;
    shell::EditValues.TraceNumbers[1] = 100;
    shell::EditValues.Values[1] = 200;
    shell::EditValues.TraceNumbers[2] = 5000;
    shell::EditValues.Values[2] = 5001;
  });
}
BENCHMARK(BM_RemoveBesideCopy)->UseManualTime()->Iterations(4)->Unit(benchmark::kSecond);

// Entry `entry` of the flow: the step `name` of the window of `menuCode` with the parameters
// `setUp` gives it when it runs alone.
template <class SetUp>
void SetFlowEntry(int32_t entry, const char* name, int16_t menuCode, SetUp setUp) {
  shell::ProcessingStep step;
  setUp(step);
  shell::ProcessingStepRecord& record = processing::Sequence.SequenceList[entry];
  record.StepName = name;
  record.MenuCode = menuCode;
  for (size_t i = 1; i <= 4; ++i) record.FloatParams[i] = step.FloatParams[i];
}

// The flow ["meanfilter", "AGC-Gain"] over `data` through the sequence runner: the first entry
// writes a scratch pair, the second reads it and writes the other, which then goes under the
// final name; seconds.
double TimeMeanAgcFlow(const std::string& data) {
  shell::FileHeader.DataFileNames[1] = data;
  shell::ReadListedFileHeader(1);
  processing::SequenceGlobals& sequence = processing::Sequence;
  shell::ClearProcessingFlow(sequence.SequenceList);
  SetFlowEntry(1, "meanfilter", shell::FilterWindowMenuCode, SetUpMeanFilterBench);
  SetFlowEntry(2, "AGC-Gain", shell::TraceProcessingMenuCode, SetUpAgcGainBench);
  sequence.SequenceStepCount = 2;
  processing::SequenceRunOptions options;
  bool keepLabel = false;
  bool failed = false;
  platform::CancelProcessing = false;
  const auto start = BenchClock::now();
  processing::RunProcessingSequence(keepLabel, failed, platform::CancelProcessing, true, options);
  return SecondsSince(start);
}

// The flow, its two steps alone and the copy of one round, in an order that turns with the
// round, so that none always meets the pages another left being flushed.
void BM_MeanAgcFlowBesideItsSteps(benchmark::State& state) {
  const std::string& data = LargeProfile();
  std::vector<double> flows;
  std::vector<double> steps;
  std::vector<double> copies;
  const auto timeSteps = [&data] {
    return TimeStep(data, "meanfilter", SetUpMeanFilterBench, false, shell::FilterWindowMenuCode) +
           TimeStep(data, "AGC-Gain", SetUpAgcGainBench);
  };
  TimeCopy(data);  // untimed, as in StepBesideCopy
  TimeMeanAgcFlow(data);
  for (auto _ : state) {
    const size_t round = flows.size() % 3;
    if (round == 0) copies.push_back(TimeCopy(data));
    flows.push_back(TimeMeanAgcFlow(data));
    if (round == 1) copies.push_back(TimeCopy(data));
    steps.push_back(timeSteps());
    if (round == 2) copies.push_back(TimeCopy(data));
    state.SetIterationTime(flows.back());
  }
  state.counters["flow_s"] = platform::testsupport::Median(flows);
  state.counters["steps_s"] = platform::testsupport::Median(steps);
  state.counters["copy_s"] = platform::testsupport::Median(copies);
  state.counters["flow/copy"] = platform::testsupport::MedianRatio(flows, copies);
  state.counters["steps/copy"] = platform::testsupport::MedianRatio(steps, copies);
  state.counters["flow/steps"] = platform::testsupport::MedianRatio(flows, steps);
}
BENCHMARK(BM_MeanAgcFlowBesideItsSteps)->UseManualTime()->Iterations(4)->Unit(benchmark::kSecond);

// "correct max. phase" on 10,000 and 40,000 traces of 200 samples in the same round.
void BM_CorrectMaxPhaseGrowth(benchmark::State& state) {
  static const std::string small = Project().Profile("PHASE10K", 10000, 200);
  static const std::string large = Project().Profile("PHASE40K", 40000, 200);
  const auto setUp = [](shell::ProcessingStep& step) {
    step.FloatParams[1] = 2;
    step.FloatParams[2] = 15;
    step.IntParams[1] = 1;
  };
  std::vector<double> smallTimes;
  std::vector<double> largeTimes;
  for (auto _ : state) {
    smallTimes.push_back(TimeStep(small, "correct max. phase", setUp));
    largeTimes.push_back(TimeStep(large, "correct max. phase", setUp));
    state.SetIterationTime(largeTimes.back());
  }
  state.counters["10k_s"] = platform::testsupport::Median(smallTimes);
  state.counters["40k_s"] = platform::testsupport::Median(largeTimes);
  state.counters["40k/10k"] = platform::testsupport::MedianRatio(largeTimes, smallTimes);
}
BENCHMARK(BM_CorrectMaxPhaseGrowth)->UseManualTime()->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace
