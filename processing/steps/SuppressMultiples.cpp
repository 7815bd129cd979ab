#include "processing/steps/SuppressMultiples.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "pickfiles/PickFile.h"
#include "pickfiles/PickState.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/StepParameters.h"
#include "processing/control/StepRunSupport.h"
#include "processing/steps/SubSequence.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/DataFilesInMemoryCopies.h"
#include "shell/state/ShellState.h"
#include "shell/text/TextRoutines.h"

namespace processing {
namespace {

using P = SuppressMultiplesParams;

// The upper-case file name of `path` without folder and extension.
std::string LineName(const std::string& path) {
  const std::string name = platform::FileNameOfPath(path);
  return shell::UpperCaseText(name.substr(0, name.rfind('.')));
}

// `relative` within the project folder, found ignoring case when it exists.
std::string InProjectFolder(const std::string& relative) {
  const std::string path = platform::JoinPath(shell::Globals.ProjectDir, relative);
  return platform::ResolvePathIgnoringCase(path).value_or(path);
}

// The picks of the processed line (of the flow's input while a flow runs) into the current pick
// set: LINEDATA/<line>.PCK, else .TRV. False when neither can be read (the loader has said why).
bool LoadLinePicks() {
  const std::string line =
      LineName(Sequence.SequenceRunning ? Sequence.SequenceInputFile : shell::FileHeader.DataFileNames[1]);
  std::string fileName = InProjectFolder("LINEDATA/" + line + ".PCK");
  if (!platform::FileExists(fileName)) fileName = InProjectFolder("LINEDATA/" + line + ".TRV");
  picks::PickSetGlobals& sets = picks::PickSets;
  bool failed = false;
  picks::LoadPickFile(sets.ActLineGraphPointCount, sets.ActLineGraph, failed, fileName);
  return !failed;
}

// The pick file that "correct picked phase" of a pass reads: the line's picks with their times
// multiplied by `factor`, named after the pass's input; removed with this object.
class PassPickFile {
 public:
  PassPickFile(const picks::TotalLineGraphRecord& linePicks, int32_t count, const std::string& passInput,
               int32_t factor) {
    picks::TotalLineGraphRecord multiplied = linePicks;
    for (int32_t i = 0; i < picks::ValidPickCount(count, multiplied); ++i) {
      picks::LineGraphValueRecord& pick = multiplied.LineGraphValues[static_cast<size_t>(i)];
      pick.Time = static_cast<double>(pick.Time) * factor;
    }
    const std::string name = LineName(passInput);
    bool failed = false;
    picks::SavePickFile(count, multiplied, failed, name);
    if (!failed) path_ = InProjectFolder("LINEDATA/" + name + ".PCK");
  }
  ~PassPickFile() {
    if (!path_.empty()) platform::DeleteFile(path_);
  }
  PassPickFile(const PassPickFile&) = delete;
  PassPickFile& operator=(const PassPickFile&) = delete;
  bool Saved() const { return !path_.empty(); }

 private:
  std::string path_;
};

}  // namespace

std::vector<SubSequenceEntry> SuppressMultiplesPass(const shell::ProcessingStep& step, float timeRange) {
  SubSequenceEntry flatten{"correct picked phase", shell::TraceProcessingMenuCode};
  SubSequenceEntry average{"subtracting average", shell::FilterWindowMenuCode};
  average.FloatParams[RunningAverageParams::Width] = step.FloatParams[P::Traces];
  average.FloatParams[RunningAverageParams::StartTime] = -step.FloatParams[P::TimeLag];
  average.FloatParams[RunningAverageParams::EndTime] = step.FloatParams[P::TimeRange] - step.FloatParams[P::TimeLag];
  SubSequenceEntry shiftBack{"correct picked phase", shell::TraceProcessingMenuCode};
  shiftBack.IntParams[PickedPhaseParams::Mode] = 4;
  SubSequenceEntry cut{"time cut", shell::TraceProcessingMenuCode};
  cut.FloatParams[TimeCutParams::TimeRange] = timeRange;
  return {flatten, average, shiftBack, cut};
}

void ProcessSuppressMultiples(StepRoutineCall& call) {
  SubSequenceCaller caller(call);
  const shell::ProcessingStep& step = caller.Step();
  if (RefuseInputAsOutput(call.Cancel)) return;
  const int32_t first = step.IntParams[P::PrimaryPhase] == 1 ? 0 : 1;
  const int32_t last = shell::RoundHalfEven(step.FloatParams[P::Multiples]);
  if (last < first) {
    platform::ShowError("nr. of multiples must be at least " + std::to_string(first));
    call.Failed = true;
    return;
  }
  if (!LoadLinePicks()) {
    call.Failed = true;
    return;
  }
  const picks::TotalLineGraphRecord linePicks = picks::PickSets.ActLineGraph;
  const int32_t pickCount = picks::PickSets.ActLineGraphPointCount;
  const shell::FileHeaderGlobals& header = shell::FileHeader;
  const float timeRange = static_cast<float>(header.NumberOfSamples - 1) * header.TimeIncrement;

  // The passes work on a copy of the input, so that the pick file they read is the pass's own.
  std::unique_ptr<StepScratchProfile> passInput = caller.NewScratch();
  if (!passInput) return;
  shell::FileHeader.OutputHeaderFileName = passInput->HeaderPath();
  shell::Traces.WriteError = false;
  if (!shell::WriteFileHeader(false)) {
    call.Failed = true;
    return;
  }
  shell::CopyDataFile(caller.Input(), passInput->DataPath(), false, 1, 1);
  if (shell::Traces.WriteError) {
    platform::ShowError("error during writing data " + passInput->DataPath());
    call.Failed = true;
    return;
  }
  for (int32_t p = first; p <= last; ++p) {
    const PassPickFile pickFile(linePicks, pickCount, passInput->DataPath(), p + 1);
    if (!pickFile.Saved()) {
      call.Failed = true;
      return;
    }
    SubSequenceCaller::Plan(SuppressMultiplesPass(step, timeRange));
    std::unique_ptr<StepScratchProfile> result = caller.NewScratch();
    if (!result || !caller.Run(passInput->DataPath(), *result)) return;
    passInput = std::move(result);
  }
  caller.Deliver(*passInput);
}

}  // namespace processing
