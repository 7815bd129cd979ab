#include "processing/control/SequenceEntryPreparation.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/StepParameters.h"
#include "processing/control/StepRoutines.h"
#include "processing/control/VelocityModelSteps.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/ProcessingHistory.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/ScanState.h"
#include "shell/scans/TraceLookups.h"
#include "shell/state/ShellState.h"
#include "shell/text/FieldTexts.h"
#include "shell/text/TextRoutines.h"
#include "signal/EditCurveFiles.h"
#include "signal/TraceScans.h"

namespace processing {

namespace {

// The marker file of "markerinterpol" read from the profile's own file: the project folder,
// the profile's name in upper case without folder and extension, ".mar".
std::string ProfileMarkerFileName() {
  const std::string& line =
      Sequence.SequenceRunning ? Sequence.SequenceInputFile : shell::FileHeader.DataFileNames[1];
  const std::string stem = std::filesystem::path(line).stem().string();
  return platform::JoinPath(shell::Globals.ProjectDir, shell::UpperCaseText(stem) + ".mar");
}

// Reads the increments of the marker list from `fileName` (one marker a line: an integer and a
// real). With `ownTraces` the file's lines make the list (trace numbers and increments, at most
// the table's capacity); otherwise the increments of the Count markers found, 0 for lines missing
// at the end. False when the file cannot be read.
bool ReadSequenceMarkerFile(const std::string& fileName, bool ownTraces) {
  std::ifstream in(fileName);
  if (!in) return false;
  shell::EditPointTable& list = shell::EditValues;
  const int32_t wanted = ownTraces ? shell::EditPointCapacity : list.Count;
  int32_t k = 0;
  std::string text;
  while (k < wanted && std::getline(in, text)) {
    ++k;
    std::istringstream fields(text);
    int32_t trace = 0;
    float increment = 0;
    fields >> trace >> increment;
    list.Values[k] = fields.fail() ? 0.0F : increment;
    if (ownTraces) list.TraceNumbers[k] = trace;
  }
  for (int32_t rest = k + 1; rest <= wanted; ++rest) list.Values[rest] = 0;
  if (ownTraces) list.Count = k;
  return true;
}

// The two report lines of a "markerinterpol" entry in a run over several profiles.
void ReportSequenceMarkers(const SequenceRunOptions& options) {
  if (!options.ReportLine) return;
  const shell::FileHeaderGlobals& header = shell::FileHeader;
  const shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  const std::vector<std::string>& chosen = Sequence.ChosenFileNames;
  const size_t index = static_cast<size_t>(options.FileIndex - 1);
  const std::string file = options.FileIndex >= 1 && index < chosen.size() ? chosen[index] : std::string();
  const int32_t calculated = step.FloatParams[MarkerInterpolParams::MarkerIncrement] > 0
                                 ? shell::RoundHalfEven((header.ProfileEnd - header.ProfileStart) /
                                                        step.FloatParams[MarkerInterpolParams::MarkerIncrement]) +
                                       1
                                 : 0;
  std::string found = ("markers for " + file).substr(0, 92) + " found:" + std::to_string(shell::EditValues.Count);
  std::string calc = "-calc.:" + std::to_string(calculated) + "-from:" + shell::ScientificField(header.ProfileStart, 1) +
                     "-to:" + shell::ScientificField(header.ProfileEnd, 1);
  bool tooLong = false;
  for (std::string* line : {&found, &calc}) {
    shell::PadLineAndAppendCrLf(*line, options.ReportLineWidth, tooLong);
    options.ReportLine(*line);
  }
}

// "markerinterpol": the markers of the input, then their increments from the entry's file, the
// profile's own marker file or the constant marker increment.
void PrepareSequenceMarkers(int32_t entry, const SequenceRunOptions& options, bool& failed) {
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  ReadMarkersOfFile(shell::FileHeader.DataFileNames[1], step.FloatParams[MarkerInterpolParams::SearchStart],
                    step.FloatParams[MarkerInterpolParams::SearchEnd], step.IntParams[MarkerInterpolParams::SkipTraces],
                    step.IntParams[MarkerInterpolParams::MinExtrema], step.IntParams[MarkerInterpolParams::Contrast],
                    step.IntParams[MarkerInterpolParams::CommentMarkers] == 1);
  const bool ownFile = SequenceOptions.MarkerIncrementMode == 2;
  std::string& fileName = Sequence.SequenceEditCurveFiles[static_cast<size_t>(entry)];
  if (ownFile) fileName = ProfileMarkerFileName();
  if (fileName.empty()) {
    const float increment = step.FloatParams[MarkerInterpolParams::MarkerIncrement];
    for (int32_t k = 1; k <= shell::EditValues.Count; ++k) shell::EditValues.Values[k] = increment;
  } else if (!ReadSequenceMarkerFile(fileName, ownFile)) {
    // Running on with increments of 0 would squeeze the profile; the flow stops instead.
    platform::ShowError("error during reading markerfile " + fileName);
    failed = true;
    return;
  }
  ReportSequenceMarkers(options);
}

// The edit lists and parameters that the entry's step takes from the input.
void DeriveSequenceEntryData(int32_t entry, const SequenceRunOptions& options, bool& failed) {
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  const std::string& input = shell::FileHeader.DataFileNames[1];
  const std::string_view name = step.StepName.View();
  if (name == "interpolate") {
    if (step.FloatParams[InterpolateParams::EndDistance] > step.FloatParams[InterpolateParams::StartDistance]) {
      GenerateEditTraceGroups(
          true, step.FloatParams[InterpolateParams::StartDistance], step.FloatParams[InterpolateParams::EndDistance],
          step.FloatParams[InterpolateParams::GroupInterval], step.FloatParams[InterpolateParams::GroupLength]);
    } else {
      GetZeroTraceRanges(input);
    }
  } else if (name == "remove zero traces") {
    GetZeroTraceRanges(input);
  } else if (name == "remove idle traces") {
    GetIdleTraceRanges(input);
  } else if (name == "make equidist.traces") {
    shell::InputHeader.InputNumberOfTraces = shell::FileHeader.NumberOfTraces;
    bool noDistances = false;
    shell::GetTraceDistanceRange(input, step.FloatParams[EquidistantParams::StartDistance],
                                 step.FloatParams[EquidistantParams::EndDistance], noDistances);
    if (noDistances) failed = true;
  } else if (name == "markerinterpol") {
    PrepareSequenceMarkers(entry, options, failed);
  } else if (name == "fk filter") {
    step.StepName = "fk filter-sequence";
    step.IntParams[FkSequenceParams::FirstTrace] = 1;
    step.IntParams[FkSequenceParams::LastTrace] = shell::FileHeader.NumberOfTraces;
  } else if (name == "extract") {
    GetTraceRangesInsideCoordinates(input, step.FloatParams[ExtractParams::MinX], step.FloatParams[ExtractParams::MaxX],
                                    step.FloatParams[ExtractParams::MinY], step.FloatParams[ExtractParams::MaxY]);
  } else if (name == "extract_2D") {
    step.StepName = "extract";
  } else if (name == "move starttime") {
    if (step.IntParams[MoveStartTimeParams::ManualInput] == 0) {
      step.FloatParams[MoveStartTimeParams::Shift] = static_cast<float>(shell::FileHeader.StartTime);
    }
  }
}

}  // namespace

void PrepareSequenceEntry(int32_t entry, const SequenceRunOptions& options, bool& failed) {
  shell::ProcessingStepRecord& stored = Sequence.SequenceList[entry];
  if (stored.StepName == "fk filter-sequence") stored.StepName = "fk filter";
  shell::LoadStepIntoCurrentStep(stored);
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  const std::string& fileName = Sequence.SequenceEditCurveFiles[static_cast<size_t>(entry)];
  if (NeedsVelocityModel(step)) {
    // The entry's file is its velocity model. Without the steps library the step's own routine
    // is missing too, and the runner refuses the step.
    const VelocityFileRoutine prepareVelocities = FindVelocityFileRoutine();
    if (prepareVelocities != nullptr && !prepareVelocities(fileName, VelocityFileCaller::Sequence)) failed = true;
    if (failed) return;
  } else if (!fileName.empty() && step.StepName.View() != "markerinterpol") {
    // The step would run with an empty edit list when its curve cannot be read; the loader
    // tells the user why.
    const bool readable = static_cast<bool>(std::ifstream(fileName));
    LoadEditCurveFile(fileName);
    if (!readable) {
      failed = true;
      return;
    }
  }
  DeriveSequenceEntryData(entry, options, failed);
  const std::string_view name = step.StepName.View();
  if (name == "fk filter-lineparts" || name == "fk filter-sequence") {
    OutputNaming.SavedInputFileName = shell::FileHeader.DataFileNames[1];
  }
}

}  // namespace processing
