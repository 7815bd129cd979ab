#pragma once
// Time loop of two-dimensional electromagnetic runs, second order in space, in the plane
// j = NY. Magnetic and electric updates share one sweep per step: row by row, each cell
// updates Hx(i, k+1), Hy(i+1, k+1), Hz(i+1, k), Ex(i+1, k), Ey(i, k), Ez(i, k+1), then the last
// column, the last row and the corner; every E value reads only new H values already written
// (or never written), so the sweep equals a full magnetic phase followed by a full electric
// one. The last column and row take the backward difference in place of the forward one.
//
// StepEMField2DOrder2B steps all six components; StepEMField2DOrder2A only Ey, Hx and Hz, with
// the same formulas, so both give bit-identical Ey, Hx and Hz.
//
// The program runs the fast time loop (FastEMStepping.h); these plain loops are its test
// oracles: the tests compare the fast loop's fields and output with theirs bit for bit.
#include "engines/gridpulse/EMTimeLoop.h"
#include "engines/gridpulse/FDRunState.h"

namespace gridpulse {

void StepEMField2DOrder2A(FDRunState& state);
void StepEMField2DOrder2B(FDRunState& state);

}  // namespace gridpulse
