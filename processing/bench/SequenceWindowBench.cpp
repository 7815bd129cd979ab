// The sequence window's flow of three steps ("meanfilter", "AGC-Gain", "addition") over 100
// profiles of 10 MB with "StartSeveralLines", beside the same flow run 100 times on the first
// of them with "StartCurrentLine", in the same round, with the ratio several / current (the
// goal is at most 1.1). SV_BENCH_SEQUENCE_PROFILES sets another number of profiles. The files
// lie in the temporary folder.
#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QLineEdit>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/RecordFile.h"
#include "platform/ScriptedPrompter.h"
#include "platform/testing/BenchSupport.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/forms/SequenceProcessing.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/state/ShellState.h"
#include "shell/testing/SyntheticProfile.h"

namespace {

using platform::testsupport::BenchClock;
using platform::testsupport::SecondsSince;

constexpr int32_t kTraces = 2500;
constexpr uint16_t kSamples = 1000;  // 2500 traces of 4 KB: 10 MB

int32_t ProfileCount() {
  const char* count = std::getenv("SV_BENCH_SEQUENCE_PROFILES");
  return count != nullptr && std::atoi(count) > 0 ? std::atoi(count) : 100;
}

// A project folder with ROHDATA and PROCDATA; removed at exit.
class SequenceBenchProject {
 public:
  SequenceBenchProject() {
    std::string pattern = (std::filesystem::temp_directory_path() / "sv_sequence_bench_XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return;
    folder_ = pattern;
    platform::CreateFolder(folder_ + "/ROHDATA");
    platform::CreateFolder(folder_ + "/PROCDATA");
    shell::Globals.ProjectDir = folder_;
  }
  ~SequenceBenchProject() {
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }
  // ROHDATA/NAME.DAT: a wavelet whose peak wanders over the traces.
  std::string Profile(const std::string& name) const {
    const std::string data = folder_ + "/ROHDATA/" + name + ".DAT";
    shell::FileHeader.TimeDimension = "ns";
    shell::testprofile::WriteSyntheticProfile(
        data, {.traces = kTraces, .samples = kSamples, .traceIncrement = 0.05F, .timeIncrement = 0.1F},
        [](int32_t t, shell::TTraceRecord& header, shell::SampleArray& trace) {
          header.TraceNumber = t;
          for (int32_t i = 1; i <= kSamples; ++i) trace[i] = shell::testprofile::WanderingWavelet(t, i, kSamples);
        });
    return data;
  }

 private:
  std::string folder_;
};

// The three-step flow in the window.
void AddFlow(processing::TSequenceProcessing& window) {
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  const struct {
    const char* name;
    int16_t menuCode;
    float value;
  } steps[] = {{"meanfilter", shell::FilterWindowMenuCode, 0.5F},
               {"AGC-Gain", shell::TraceProcessingMenuCode, 5},
               {"addition", shell::FilterWindowMenuCode, 10}};
  for (const auto& s : steps) {
    step = {};
    step.StepName = s.name;
    step.MenuCode = s.menuCode;
    step.FloatParams[1] = s.value;
    step.ParamUsed[1] = true;
    window.AddFilterClick();
  }
}

void BM_SequenceOverSeveralLinesVersusCurrentLine(benchmark::State& state) {
  const SequenceBenchProject project;
  const int32_t count = ProfileCount();
  std::vector<std::string> files;
  for (int32_t i = 1; i <= count; ++i) files.push_back(project.Profile("LINE" + std::to_string(i)));
  platform::ScriptedPrompter prompter;
  const platform::ScopedPrompter scoped(prompter);
  processing::TSequenceProcessing window;
  AddFlow(window);
  window.ProcessingLabelSpinEdit->setText(QStringLiteral("1"));
  window.Filepath->setCurrentText(QStringLiteral("rawdata"));
  std::vector<double> several;
  std::vector<double> current;
  const auto runSeveral = [&] {
    prompter.QueueYesNo(true);
    prompter.QueueOpenFiles(files);
    const auto start = BenchClock::now();
    window.StartSeveralLinesClick();
    several.push_back(SecondsSince(start));
    window.ExitListBox1Click();
  };
  const auto runCurrent = [&] {
    const auto start = BenchClock::now();
    for (int32_t i = 0; i < count; ++i) {
      prompter.QueueYesNo(true);
      window.StartActualLineClick();
    }
    current.push_back(SecondsSince(start));
  };
  bool severalFirst = true;
  for (auto _ : state) {
    shell::FileHeader.DataFileNames[1] = files.front();
    shell::ReadListedFileHeader(1);
    // Each kind goes first in every other round, so that neither always finds the other's files
    // in the cache.
    if (severalFirst) {
      runSeveral();
      runCurrent();
    } else {
      runCurrent();
      runSeveral();
    }
    severalFirst = !severalFirst;
  }
  state.counters["several_lines_s"] = platform::testsupport::Median(several);
  state.counters["current_line_x100_s"] = platform::testsupport::Median(current);
  state.counters["several_per_current"] = platform::testsupport::MedianRatio(several, current);
  if (!prompter.MessageTexts().empty()) state.SkipWithError(prompter.LastMessageText().c_str());
}
BENCHMARK(BM_SequenceOverSeveralLinesVersusCurrentLine)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(4);

}  // namespace
