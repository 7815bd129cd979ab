#pragma once
// Time loop of two-dimensional electromagnetic runs, fourth order in space and second order in
// time, on the staggered grid in the plane j = NY. Each step updates H from E (level 0 to level
// 1), then E from the new H, and calls the per-step routines of EMTimeLoop.h. Near the last
// rows and columns the stencils fall back to second order; the never-written first row and
// column of H act as zero fields.
//
// StepEMField2DOrder4B steps all six components; StepEMField2DOrder4A only Ey, Hx and Hz, with
// the same formulas, so both give bit-identical Ey, Hx and Hz.
//
// The program runs the fast time loop (FastEMStepping.h); these plain loops are its test
// oracles: the tests compare the fast loop's fields and output with theirs bit for bit.
#include "engines/gridpulse/EMTimeLoop.h"
#include "engines/gridpulse/FDRunState.h"

namespace gridpulse {

void StepEMField2DOrder4A(FDRunState& state);
void StepEMField2DOrder4B(FDRunState& state);

}  // namespace gridpulse
