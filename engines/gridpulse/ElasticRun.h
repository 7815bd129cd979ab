#pragma once
// A whole elastic (model type 10) run: the set-up, the time loop and the output of the
// vertical (component 1) and horizontal (component 2) displacement as their flags ask.
#include "engines/gridpulse/FDRunState.h"

namespace gridpulse {

// Before the loop a warning when the time step exceeds the stability limit of the velocities
// and densities. Per step: the progress line, StepElasticField, the snapshots or the receiver
// sampling; after the loop the line output.
void RunElasticModelling(FDRunState& state);

// One time step of a set-up run: the update with its free edges, the absorbing edges and the
// damping of their margin, the source and the level rotation (a field beyond its bound ends the
// run, StabilityCheck.h).
void StepElasticField(FDRunState& state);

}  // namespace gridpulse
