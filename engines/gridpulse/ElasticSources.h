#pragma once
// The source of an elastic run: the signal amplitude of each step, injected into both
// displacement components through a 3 x 3 pattern of directions around the source node (a
// P-wave source pushes towards the centre, an S-wave source turns about it) or, for a plane
// wave, through the vertical pattern at every column.
#include "engines/gridpulse/FDRunState.h"

namespace gridpulse {

// The amplitude S of step n: that of the scalar runs, but the step factor times the samples
// for a digitized signal.
float ElasticSourceAmplitude(const FDRunState& state, int32_t n);

// Adds the source of step TimeStep (1..SignalSteps) into the new levels, divided by the
// density of each node.
void InjectElasticSource(FDRunState& state);

}  // namespace gridpulse
