#pragma once
// One time step of the scalar field of an acoustic or SH run: the mirror halo of free-surface
// edges, the interior update (second order, or fourth order inside a frame of second-order
// nodes), the one-way absorbing edges and the rotation of the three levels. All reads come from
// the current and the previous level and all writes go to the new one.
#include "engines/gridpulse/FDRunState.h"

namespace gridpulse {

// Fills the halo of WaveNow: row -1 with a free surface or boundary type 4, with type 4 also
// row NZ+1 and columns -1 and NX+1.
void MirrorScalarHalo(FDRunState& state);
// The width of the frame of second-order nodes inside the updated range: 0 for the
// second-order scheme; for the fourth-order one 1 over a uniform flux coefficient (B times the
// fourth-order Laplacian) and 2 over a varying one (ConservativeFourthOrder.h).
int32_t ScalarFrameWidth(const FDRunState& state);
// The stability factor of the interior update: DT at most DX / (v sqrt(2) factor) in a uniform
// medium.
double ScalarStencilFactor(const FDRunState& state);
void UpdateScalarInterior(FDRunState& state);
// The weight of a node's own value in its second-order update, 2 A (2 B + B above + B left):
// the update stays stable while no weight exceeds 2 (8 C v^2 with C = StepFactor in a uniform
// medium); a low density beside a dense medium raises it.
float ScalarStencilWeight(const ScalarWaveState& wave, int32_t x, int32_t z);
// The one-way absorbing condition on the four edges (the top one not with a free surface).
void AbsorbScalarEdges(FDRunState& state);
// WaveOld = WaveNow, WaveNow = WaveNew at every node.
void RotateScalarLevels(FDRunState& state);

}  // namespace gridpulse
