#pragma once
// What other subsystems read of the 2D trace-processing dialog, as plain state that the dialog
// sets: whether it has been created, its "move" and "remove stripes" choices, the parameters of the
// stripe compensation being previewed, and the failure flag that several routines set to
// report a failed step.
#include "shell/profile/ProcessingStepRecord.h"

namespace processing {

struct TraceProcessingDialogState {
  // The dialog has been created; until then none of its controls is read.
  bool Exists = false;
  // Radio button `RemoveStripes`: the display previews the stripe compensation.
  bool RemoveStripes = false;
  // Radio button `MoveTraces`: the time curve drawn over the section adds StartTime to each
  // point.
  bool MoveTraces = false;
  // The "compensate stripes" parameters as entered in the dialog (CompensateStripes).
  shell::ProcessingStep StripeCompensationStep;
  // Set by routines that report a failed step through it.
  bool ProcessingFailedFlag = false;
};

// The one instance, standing for the one dialog.
inline TraceProcessingDialogState TraceProcessingDialog;

}  // namespace processing
