#pragma once
// One time step of the two displacement components of an elastic run: the second-order update
// of the displacement formulation over the model and its absorbing margin (ElasticMargin.h),
// with stress-free edges (the top with a free surface, every edge with boundary type 4) in the
// vacuum formulation, the absorbing edges (first order, Reynolds or second order) on the
// margin's outer edge and the rotation of the levels. All reads come from the current and the
// previous level and all writes go to the new one; no halo is read.
#include "engines/gridpulse/FDRunState.h"

namespace gridpulse {

void UpdateElasticInterior(FDRunState& state);
// The larger weight of a node's own u or w in its update, ElasticStepCoef times the summed link
// stiffnesses to its four neighbours (4 C (vp^2 + vs^2) in a uniform medium, C = StepFactor):
// the update stays stable while it is at most 2; a low density beside a stiff medium raises it.
float ElasticStencilWeight(const ElasticState& elastic, int32_t x, int32_t z);
// Boundary type 1, 2 or 3 on the outer rows and columns of the margin: the top row (not with a
// free surface), the bottom row and the side columns, with the velocities of the nearest edge
// node of the model. The component normal to the edge takes the P-wave velocity and the
// tangential one the S-wave velocity (first and second order). A second-order edge node whose
// edge velocity is 0 is left at 0.
void AbsorbElasticEdges(FDRunState& state);
// Previous = current, current = new at the nodes of the model and the margin (the halo is not
// rotated).
void RotateElasticLevels(FDRunState& state);

}  // namespace gridpulse
