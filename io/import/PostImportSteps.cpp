/*
 * Finishes a converted profile in place: reverses it where needed, resorts it for certain formats,
 * then applies the project's import processing flow. RunPostImportSteps sets the order. The
 * reversal goes through the reorder step; the other two fill the shared processing::Sequence and
 * leave the work to RunSequenceInPlace, which copies the result over the converted profile. File
 * names travel in shell::FileHeader and shell::Globals, so the steps set the names they need and
 * RunPostImportSteps restores DataFileNames[1].
 */
#include "io/import/PostImportSteps.h"

#include <cctype>
#include <string>
#include <string_view>

#include "headers/ImportHeaderCompletion.h"
#include "headers/IoState.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/RecordFile.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/SequenceRunner.h"
#include "processing/control/StepParameters.h"
#include "processing/steps/ReorderTraces.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProcessingHistory.h"
#include "shell/profile/ProfileCoordinates.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/FileRoutines.h"
#include "shell/scans/DataFilesInMemoryCopies.h"
#include "shell/state/ShellState.h"

namespace io {
namespace {

using processing::ReorderParams;

// The converted profile is the input and the output of a step run in place.
void NameConvertedProfileAsInputAndOutput() {
  // HeaderFileName2 holds the converted profile's header; naming it for input and output makes the
  // step write back to the same pair of files.
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.DataFileNames[1] = ImportConversion.ConvertedDataFile;
  shell::Globals.OutputFileName = ImportConversion.ConvertedDataFile;
  h.HeaderFileName4 = h.HeaderFileName2;
  h.OutputHeaderFileName = h.HeaderFileName2;
}

bool RunsBackwards() {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  const std::string_view direction = h.ProfileDirection.View();
  // toupper needs a value in the unsigned char range, hence the cast. An empty direction gives a
  // blank, which matches no axis.
  const char axis = direction.empty() ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(direction[0])));
  // The test is strict, so an equal start and end does not count as backwards. Direction "y" with
  // YStart 12 and YEnd 3 does.
  return (axis == 'X' && h.XStart > h.XEnd) || (axis == 'Y' && h.YStart > h.YEnd) ||
         (axis == 'Z' && h.ZStart > h.ZEnd);
}

// Reverses the converted profile in place with `stepName` ("XFlipProfile", or "XFlip-3DFile"
// with `flipMode`). The reorder step appends its history entry; true when it put the reversed
// profile in place.
bool FlipInPlace(const char* stepName, float flipMode) {
  NameConvertedProfileAsInputAndOutput();
  processing::ProcessingStatus.LogLines.clear();
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  // CurrentStep is shared and the request is built from its parameter arrays, so the earlier step
  // is saved whole and put back once the reorder has returned.
  const shell::ProcessingStep saved = step;
  step = {};
  step.StepName = stepName;
  step.FloatParams[ReorderParams::FlipMode] = flipMode;
  bool stopped = false;
  processing::ReorderRequest request{stopped, stepName, step.IntParams, step.FloatParams};
  request.ShowFileNames = false;
  processing::ProcessReorderTraces(request);
  step = saved;
  return !stopped;
}

bool FlipWhenBackwards() {
  const ImportConversionState& c = ImportConversion;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  // Combined lines go by the meandering option, not by direction: when it is set the flip runs,
  // with mode 2 for a start of 10 and an end of 0, and mode 1 for 0 to 10.
  if (c.ConversionSequence == "combine lines/shots") {
    if (!c.Meandering) return false;
    return FlipInPlace("XFlip-3DFile", h.ProfileStart > h.ProfileEnd ? 2.0F : 1.0F);
  }
  // IdsFlipFlag reverses an IDS profile even when it runs forwards; when both reasons hold there
  // is still one flip.
  const bool idsFlip = ImportSettings.InputFormatName == "IDS" && c.IdsFlipFlag;
  return (RunsBackwards() || idsFlip) && FlipInPlace("XFlipProfile", 0);
}

void AppendSequenceStep(const char* name, float first = 0, float second = 0) {
  processing::SequenceGlobals& s = processing::Sequence;
  // Entries count from 1, so the counter is raised first. It has to be 0 before the first step of
  // a new sequence.
  ++s.SequenceStepCount;
  shell::ProcessingStepRecord& entry = s.SequenceList[s.SequenceStepCount];
  // Cleared so that settings of a step that held this entry earlier do not carry over; the edit
  // curve below is emptied for the same reason.
  shell::ClearProcessingStep(entry);
  entry.StepName = name;
  entry.MenuCode = shell::TraceProcessingMenuCode;
  entry.FloatParams[1] = first;
  entry.FloatParams[2] = second;
  s.SequenceEditCurveFiles[static_cast<size_t>(s.SequenceStepCount)].clear();
}

// Runs SequenceList on the converted profile and puts the result in its place. A flow that
// failed, was cancelled or wrote no other profile leaves the converted profile as it was; the
// runner has read the converted header back into the header globals then.
void RunSequenceInPlace() {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  // Kept as copies so that the names can be put back on each way out, whatever the run does to the
  // header globals.
  const std::string converted = ImportConversion.ConvertedDataFile;
  const std::string convertedHeader = h.HeaderFileName2;
  h.DataFileNames[1] = converted;
  h.HeaderFileName4 = convertedHeader;
  bool keepLabel = false;
  bool failed = false;
  processing::SequenceRunOptions options;
  processing::RunProcessingSequence(keepLabel, failed, platform::CancelProcessing, true, options);
  const std::string result = shell::Globals.OutputFileName;
  const std::string resultHeader = h.OutputHeaderFileName;
  // The result files are deleted further down, so they must differ from the converted pair;
  // otherwise the profile itself would be lost.
  const bool wroteOther = !result.empty() && result != converted && resultHeader != convertedHeader &&
                          platform::FileExists(result);
  if (failed || platform::CancelProcessing || !wroteOther) {
    h.DataFileNames[1] = converted;
    h.HeaderFileName4 = convertedHeader;
    return;
  }
  h.DataFileNames[1] = result;
  h.HeaderFileName4 = resultHeader;
  // Loads the result's header into the globals, from which WriteFileHeader later writes it under
  // the converted name.
  shell::ReadFileHeader(1, shell::HeaderModeKeepDisplay, 3);
  if (h.HeaderReadError) {
    h.DataFileNames[1] = converted;
    h.HeaderFileName4 = convertedHeader;
    shell::ReadFileHeader(1, shell::HeaderModeKeepDisplay, 3);
    return;
  }
  // The copy's failure is read from this shared flag, so an older value must be cleared first.
  shell::Traces.WriteError = false;
  shell::CopyDataFile(result, converted, false, 1, 1);
  if (shell::Traces.WriteError) {
    platform::ShowError("error during writing data " + converted);
  } else {
    // Reached after a successful copy; after a write error the result files stay on disk.
    platform::DeleteFile(result);
    platform::DeleteFile(resultHeader);
    h.OutputHeaderFileName = convertedHeader;
    shell::WriteFileHeader(false);
    ImportConversion.PostImportDone = true;
  }
  h.HeaderFileName4 = convertedHeader;
  h.DataFileNames[1] = converted;
}

// The resorting sequence of the formats that need one; false when there is none.
bool PrepareFormatSequence() {
  const std::string_view format = ImportSettings.InputFormatName.View();
  // Reset even when no format matches, so steps of an earlier sequence do not stay counted.
  processing::Sequence.SequenceStepCount = 0;
  if (format == "ASCII-GEOTOMCG") {
    AppendSequenceStep("XY-Exchange");
    AppendSequenceStep("YFlipProfile");
    return true;
  }
  if (format != "MALA RD6" || !ImportConversion.ReadMarkerEvent) return false;
  const int32_t perLine = ImportRun.GridTracesPerLine;
  if (perLine < 1) {
    platform::ShowWarning("no traces per line in the grid header - flip sorting skipped");
    return false;
  }
  // 1000 traces at 50 per line give 50 and 20. The integer division drops an incomplete line, so
  // 1010 traces also give 20. The check above keeps the divisor from being zero.
  AppendSequenceStep("resort-group", static_cast<float>(perLine),
                     static_cast<float>(shell::FileHeader.NumberOfTraces / perLine));
  return true;
}

// The project's import processing flow into SequenceList with the edit curves of its gain and
// static entries, after the converted header has been completed; false when there is none to
// apply (a flow without entries included).
bool LoadImportProcessingFlow(bool profileFlipped) {
  const std::string flowFile = platform::JoinPath(shell::Globals.ProjectDir, "importprocessingflow.pfl");
  if (!ImportSettings.ApplyProcessingFlow || !shell::FileCanBeOpened(flowFile)) return false;
  platform::RecordFile file;
  shell::ProcessingFlow flow{};
  if (!file.Open(flowFile, platform::OpenMode::ReadOnly, sizeof flow)) return false;
  const bool read = file.Read(&flow);
  file.Close();
  if (!read || shell::CountProcessingFlowSteps(flow) == 0) return false;
  CompleteImportHeader(true, profileFlipped, 0);
  processing::SequenceGlobals& s = processing::Sequence;
  // Replaces the list a format sequence may have filled, so that sequence must have run by now.
  s.SequenceList = flow;
  s.SequenceStepCount = shell::CountProcessingFlowSteps(flow);
  // Covers the unused entries too, which clears curve names left from an earlier sequence.
  for (int32_t i = 1; i <= shell::MaxProcessingSteps; ++i) {
    const std::string_view name = flow[i].StepName.View();
    std::string& curve = s.SequenceEditCurveFiles[static_cast<size_t>(i)];
    curve.clear();
    if (name == "manual gain (y)") curve = platform::JoinPath(shell::Globals.ProjectDir, "ygain.import");
    if (name == "static correction") curve = platform::JoinPath(shell::Globals.ProjectDir, "correct.import");
  }
  return true;
}

}  // namespace

void RunPostImportSteps(bool& profileFlipped, double& lineStart, double& lineEnd) {
  ImportConversion.PostImportDone = false;
  profileFlipped = false;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  // Taken before the reversal, so the caller gets the start and end as imported. DataType 2
  // returns with these values set and no step run.
  shell::GetProfileStartEnd(lineStart, lineEnd);
  if (h.DataType == 2) return;
  const std::string remembered = h.DataFileNames[1];
  // FlipWhenBackwards compares these for combined lines, so they have to be set first.
  h.ProfileStart = lineStart;
  h.ProfileEnd = lineEnd;
  profileFlipped = FlipWhenBackwards();
  h.DataFileNames[1] = remembered;

  // The resorting comes first, so the processing flow works on the resorted traces. Both use the
  // same SequenceList, so one must be run before the other is loaded.
  if (PrepareFormatSequence()) {
    CompleteImportHeader(true, profileFlipped, 0);
    RunSequenceInPlace();
  }
  if (LoadImportProcessingFlow(profileFlipped)) RunSequenceInPlace();
  h.DataFileNames[1] = remembered;
}

}  // namespace io
