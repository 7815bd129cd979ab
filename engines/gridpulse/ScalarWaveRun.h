#pragma once
// A whole acoustic (model type 11) or SH (model type 12) run: the set-up, the time loop and the
// output of its single component.
#include "engines/gridpulse/FDRunState.h"

namespace gridpulse {

// Before the loop a warning when the time step exceeds the stability limit of the velocities
// and densities (StabilityCheck.h). Per step: the progress line, StepScalarField, the snapshots
// or the receiver sampling; after the loop the line output.
void RunAcousticSHModelling(FDRunState& state);

// One time step of a set-up run: the mirrors, the interior update, the absorbing edges, the
// source and the level rotation (a field beyond its bound ends the run).
void StepScalarField(FDRunState& state);

}  // namespace gridpulse
