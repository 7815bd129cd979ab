#pragma once
// One time step of the two displacement components of an elastic run: the stress-free mirrors
// of free edges, the second-order interior update of the displacement formulation, the
// absorbing edges (first order, Reynolds or second order) and the rotation of the levels. All
// reads come from the current and the previous level and all writes go to the new one.
#include "engines/gridpulse/FDRunState.h"

namespace gridpulse {

// lambda / (lambda + 2 mu) at node (x, z); 0 where both moduli are 0 (air).
float MirrorRatio(const ElasticState& elastic, int32_t x, int32_t z);

// Fills the halo of the current level: row -1 with a free surface or boundary type 4, with
// type 4 also row NZ+1 and columns -1 and NX+1.
void MirrorElasticHalo(FDRunState& state);
void UpdateElasticInterior(FDRunState& state);
// Boundary type 1, 2 or 3 on the top row (not with a free surface), the bottom row and the
// side columns. A second-order edge node whose edge velocity is 0 is left at 0.
void AbsorbElasticEdges(FDRunState& state);
// Previous = current, current = new at the nodes 0..NX by 0..NZ (the halo is not rotated).
void RotateElasticLevels(FDRunState& state);

}  // namespace gridpulse
