#pragma once
// The time loop shared by the electromagnetic stepping routines: TimeStep runs 1..NT (no step
// when NT < 1, TimeStep ends at NT + 1); each step updates the field, then calls
// AddSourceSignal, WriteSnapshots, prints the progress line and, for line output (types 1 and
// 3), calls SampleReceiverLine.
#include <functional>

#include "engines/gridpulse/FDRunState.h"

namespace gridpulse {

void RunEMTimeLoop(FDRunState& state, const std::function<void()>& updateField);

// The progress line of time step TimeStep: "+time step ", I5, " of ", I5, " finished".
void PrintTimeStepProgress(FDRunState& state);

}  // namespace gridpulse
