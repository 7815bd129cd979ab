#pragma once
// The source of an acoustic or SH run: the signal amplitude of each step (the shapes of the
// electromagnetic sources with their own factors) added into the new level at the source node
// of a point source, at every column of a plane wave, or over the reflector band of an
// exploding reflector.
#include "engines/gridpulse/FDRunState.h"

namespace gridpulse {

// The amplitude S of step n.
float ScalarSourceAmplitude(const FDRunState& state, int32_t n);

// Adds the source of step TimeStep into WaveNew. A point source or plane wave enters each of its
// columns no higher than the column's ground and is weighted by the inner coefficient there.
void InjectScalarSource(FDRunState& state);

}  // namespace gridpulse
