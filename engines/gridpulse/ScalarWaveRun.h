#pragma once
// A whole acoustic (model type 11) or SH (model type 12) run: the set-up, the time loop and the
// output of its single component.
#include "engines/gridpulse/FDRunState.h"

namespace gridpulse {

// Before the loop a warning when the time step exceeds the stability limit of the velocities
// and densities, and one when the fourth-order scheme meets a step of the model it cannot hold
// (StabilityCheck.h). Per step: the progress line, the mirrors, the interior update, the absorbing
// edges, the source, the level rotation (a field beyond its bound ends the run,
// StabilityCheck.h), the snapshots or the receiver sampling; after the loop the line output.
void RunAcousticSHModelling(FDRunState& state);

}  // namespace gridpulse
