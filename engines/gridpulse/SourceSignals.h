#pragma once
// The source of an electromagnetic run: the signal value of each time step and its soft
// injection (added, never assigned) into level 1 of the excited components, at one node for a
// point source, along a row for a plane wave, and at every reflector node for an exploding
// reflector.
#include "engines/gridpulse/FDRunState.h"

namespace gridpulse {

// The Klauder sweep and the Ricker pulse of step n with the factor u.
float Klauder(const FDRunState& state, int32_t n, float u);
float Ricker(const FDRunState& state, int32_t n, float u);

// Scale factor of the signal: 8192 for a point source, 2048 otherwise.
float SourceScale(const FDRunState& state);

// The signal value of step n with the phase `phase` added to the sine arguments (types 0, 1,
// 4, 5, 6); U is the scale factor.
float SignalValue(const FDRunState& state, int32_t n, float phase);

// Source depth of grid column i: not above the column's surface, not below the grid.
int32_t SourceDepthOfColumn(const FDRunState& state, int32_t i);

// Adds the source of step TimeStep (1..SignalSteps; nothing after them).
void AddSourceSignal(FDRunState& state);

}  // namespace gridpulse
