/*
 * Translates the filter choice into steps of the global processing sequence, runs that sequence on
 * the combined profile and copies the output back over it. The flow, the primary file name, the
 * cancel flag and the write error flag are all globals, so each is set before the call that
 * depends on it.
 */
#include "analysis/CrossholeFiltering.h"

#include "platform/PlatformState.h"
#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "processing/control/ProcessingControlState.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProcessingHistory.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/FileRoutines.h"
#include "shell/scans/DataFilesInMemoryCopies.h"
#include "shell/state/ShellState.h"

namespace analysis {

namespace {

shell::ProcessingStepRecord& AppendCrossholeStep(const char* name) {
  processing::SequenceGlobals& s = processing::Sequence;
  // The count is raised first, so steps occupy entries 1 and up; the caller fills the parameters
  // through the returned reference.
  shell::ProcessingStepRecord& step = s.SequenceList[++s.SequenceStepCount];
  step.StepName = name;
  step.MenuCode = shell::FilterWindowMenuCode;
  return step;
}

}  // namespace

void SetCrossholeFilterFlow(const CrossholeFilters& filters) {
  // Steps of an earlier flow must go first, since the new ones are counted from 1 again.
  shell::ClearProcessingFlow(processing::Sequence.SequenceList);
  processing::Sequence.SequenceStepCount = 0;
  if (filters.Dewow) AppendCrossholeStep("subtract-mean(dewow)").FloatParams[1] = filters.DewowWindow;
  if (filters.Bandpass) {
    shell::ProcessingStepRecord& step = AppendCrossholeStep("bandpassfrequency");
    step.FloatParams[2] = filters.LowerCutoff;
    step.FloatParams[3] = filters.UpperCutoff;
    step.IntParams[1] = 2;
    step.IntParams[2] = 2;
  }
}

bool FilterCrossholeProfile(const std::string& combinedProfile, const CrossholeFilters& filters,
                            processing::SequenceRunOptions& options) {
  SetCrossholeFilterFlow(filters);
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.DataFileNames[1] = combinedProfile;
  // The profile is already entered in slot 1 here, so an empty flow still succeeds with it as
  // primary profile.
  if (processing::Sequence.SequenceStepCount == 0) return true;
  platform::CurrentProgress().Start("", 0);
  shell::ReadListedFileHeader(1);
  bool keepLabel = false;
  bool failed = false;
  // A cancel left over from earlier would otherwise make this run count as cancelled.
  platform::CancelProcessing = false;
  processing::RunProcessingSequence(keepLabel, failed, platform::CancelProcessing, true, options);
  const bool ran = !failed && !platform::CancelProcessing;
  if (ran) {
    const std::string result = shell::Globals.OutputFileName;
    // Cleared so that the tests below see only errors of this copy.
    shell::Traces.WriteError = false;
    shell::CopyDataFile(result, combinedProfile, true, 1.0, 1.0F);
    if (shell::Traces.WriteError) {
      platform::ShowError("error during writing data " + combinedProfile);
    } else {
      // The result is deleted only after a good copy; after a failed one it still holds the
      // filtered traces.
      shell::DeleteDataFileWithHeader(result);
    }
  }
  platform::CurrentProgress().Finish();
  // The flag is looked at only if the flow ran, so an old write error plays no part after a failed
  // or cancelled run.
  return ran && !shell::Traces.WriteError;
}

}  // namespace analysis
