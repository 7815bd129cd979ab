#pragma once
// Time loops of three-dimensional electromagnetic runs on the staggered grid of
// HelpFields3D.h, with the per-step routines of EMTimeLoop.h. Neither routine has boundary code:
// the outermost layers of each component are never updated, and the absorbing margins act
// through their coefficients.
//
// StepEMField3DOrder2: second-order differences in one sweep over the cells (i0, j0, k0) < (NX,
// NY, NZ), each cell updating Hx(i0, j0+1, k0+1), Hy(i0+1, j0, k0+1), Hz(i0+1, j0+1, k0), then
// Ex(i0+1, j0, k0), Ey(i0, j0+1, k0), Ez(i0, j0, k0+1); prints "CalculateForO22AbsRange3D" first.
// StepEMField3DOrder4: fourth-order differences in two sweeps over the cells 1..N-2 of each
// axis, all H first, then all E; nothing is updated when NX, NY or NZ is below 3.
//
// The program runs the fast time loop (FastEMStepping.h); these plain loops are its test
// oracles: the tests compare the fast loop's fields and output with theirs bit for bit.
#include "engines/gridpulse/EMTimeLoop.h"
#include "engines/gridpulse/FDRunState.h"

namespace gridpulse {

void StepEMField3DOrder2(FDRunState& state);
void StepEMField3DOrder4(FDRunState& state);

}  // namespace gridpulse
