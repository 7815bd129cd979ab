#include "processing/control/TraceStepRunner.h"

#include <algorithm>
#include <memory>

#include "platform/Prompter.h"
#include "processing/control/OutputNaming.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/StepParameters.h"
#include "processing/control/StepRoutines.h"
#include "processing/control/StepRunSupport.h"
#include "processing/control/TraceFilterDispatch.h"
#include "processing/control/TraceLoop.h"
#include "processing/control/TraceLoopSteps.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/HeaderBackup.h"
#include "shell/profile/ProcessingHistory.h"
#include "shell/profile/ProfileCoordinates.h"
#include "shell/profile/TraceFile.h"
#include "shell/state/ShellState.h"

namespace processing {

namespace {

// Puts the traces written in place of the output; the header globals then count them.
bool CommitOutput(TraceRun& run, bool& failed) {
  if (!CommitStepOutput(run.Output, run.WriteFailed, failed)) return false;
  shell::FileHeader.NumberOfTraces = std::max(run.OutputTraceCount, 0);
  shell::FileHeader.HeaderTraceCount = shell::FileHeader.NumberOfTraces;
  return true;
}

// The run was aborted while extra traces of one input trace were written: the traces so far
// and a header saying so, no history entry.
void AbortStepRun(TraceRun& run, bool& failed) {
  run.Input.Close();
  if (!CommitOutput(run, failed)) return;
  WriteStepOutputHeader();
  failed = true;
  shell::RestoreFileHeaderGlobals();
}

}  // namespace

void RunTraceProcessingStep(bool& failed, bool& cancel, bool& handled, bool buildName, bool clearLog,
                            TraceRunOptions& options) {
  handled = true;
  if (cancel) return;
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  const std::string_view name = step.StepName.View();
  const LoopStep* loopStep = FindLoopStep(name);
  const bool routine = IsTraceRoutineStep(name);
  if (loopStep == nullptr && !routine) {
    handled = false;
    return;
  }

  shell::FileHeaderGlobals& header = shell::FileHeader;
  // The f-k filter on line parts works on the profile whose spectrum was made (the spectrum
  // section is the current input then), or in a flow on the entry's input.
  if (name == "fk filter-lineparts" || name == "fk filter-sequence") ReloadOriginalInputFile();
  StartStepRun(buildName, options.MainFormName);
  if (name != "split file" && RefuseInputAsOutput(cancel)) return;
  failed = false;
  if (routine) {
    if (name == "fk-antenna char.") {
      // The window's choices of the step, read as it starts.
      step.IntParams[FkAntennaParams::Mode] = options.FKAntennaCharactItemIndex;
      step.IntParams[FkAntennaParams::LinearInterpolation] = options.FKAntennaChecked ? 1 : 0;
    }
    if (name == "speckle filter") step.IntParams[SpeckleParams::FilterType] = options.SpeckleItemIndex;
    if (name == "combine files f.CMP" || name == "merge files" || name == "merge in timedir.") {
      step.FloatParams[1] = static_cast<float>(options.CMPCombineItemIndex);
    }
    if (name == "correct 3Dtopography" && step.IntParams[Topography3DParams::Source] != Topography3DParams::WithoutFile &&
        TopographyFileName.empty()) {
      // Failed, so that no caller takes the output that was not written for a result.
      platform::ShowError("no topography file loaded");
      failed = true;
      shell::RestoreFileHeaderGlobals();
      return;
    }
    // "use 3D-data": the 2D filter runs on every time slice of the 3D-file.
    const bool timeSlices = options.TimeSlice && IsTimeSliceStep(name);
    if (const StepRoutine carryOut = timeSlices ? FindTimeSliceRoutine() : FindStepRoutine(name)) {
      const StepPreviewImages noPreviews;
      StepRoutineCall call{failed, cancel, clearLog, options.MainFormName, noPreviews, options.OutputTraceLimit};
      carryOut(call);
    } else {
      RefuseStepWithoutRoutine(name, failed);
    }
    shell::RestoreFileHeaderGlobals();
    return;
  }

  auto run = std::make_unique<TraceRun>(options, cancel);
  run->InputFormat = run->OutputFormat = header.DataFormat;
  run->Filter.Units = options.Units;
  if (!OpenStepInput(run->Input, clearLog, failed)) return;
  if (loopStep->SetUp != nullptr && !loopStep->SetUp(*run)) {
    if (!cancel) failed = true;
    shell::RestoreFileHeaderGlobals();
    return;
  }
  header.TimeRange = (header.NumberOfSamples - 1) * header.TimeIncrement;
  if (!BeginStepOutput(run->Output, run->OutputFormat, failed)) return;

  FilterArray& in = shell::Traces.TraceBuffer;
  std::fill(in.begin(), in.end(), 0.0F);
  const int32_t cleared = ClearedSampleCount(
      std::max<int32_t>(shell::InputHeader.InputNumberOfSamples, header.NumberOfSamples));
  TraceLoopEnd end = TraceLoopEnd::Done;
  {
    TraceLoopProgress progress(header.NumberOfTraces, options.MainFormName, options.DrawPreviewTrace);
    end = RunTraceLoop(*run, *loopStep, progress, cleared);
  }
  if (end == TraceLoopEnd::ReadFailed) {
    platform::ShowError("error during reading file " + header.DataFileNames[1]);
    CommitStepOutput(run->Output, true, failed);
    return;
  }
  if (end == TraceLoopEnd::Aborted) {
    AbortStepRun(*run, failed);
    return;
  }

  run->Input.Close();
  if (!CommitOutput(*run, failed)) return;
  shell::RecordCurrentStep(header.ProcessingHistory);
  if (loopStep->Finish != nullptr) loopStep->Finish(*run);
  shell::CompleteProfileCoordinates(false);
  header.DataFormat = run->OutputFormat;
  if (!WriteStepOutputHeader()) failed = true;
  if (loopStep->AfterHeader != nullptr) loopStep->AfterHeader(*run);
  shell::RestoreFileHeaderGlobals();
  if (loopStep->AfterRun != nullptr) loopStep->AfterRun(*run);
}

}  // namespace processing
