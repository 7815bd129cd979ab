/*
 * Runs the reorder step with one file as both input and output, borrowing the shared current step
 * for the call and giving it back afterwards.
 */
#include "io/headertables/ProfileFlip.h"

#include "processing/control/ProcessingControlState.h"
#include "processing/steps/ReorderTraces.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"

namespace headers {

bool FlipProfileInPlace(const std::string& dataFile) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.DataFileNames[1] = dataFile;
  shell::Globals.OutputFileName = dataFile;
  h.OutputHeaderFileName = h.HeaderFileName4;
  processing::ProcessingStatus.LogLines.clear();
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  // The request is built from the parameters of the shared step itself, so these are emptied for
  // the flip and the caller's step is copied back after it.
  const shell::ProcessingStep saved = step;
  step = {};
  step.StepName = "XFlipProfile";
  bool stopped = false;
  processing::ReorderRequest request{stopped, "XFlipProfile", step.IntParams, step.FloatParams};
  request.ShowFileNames = false;
  processing::ProcessReorderTraces(request);
  step = saved;
  return !stopped;
}

}  // namespace headers
