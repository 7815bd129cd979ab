#pragma once
// Material values of a three-dimensional run carried to the staggered (Yee) positions of the
// field components: each electric component on a cell edge, between two nodes along its own
// axis (Ex at i - 1/2, Ey at j - 1/2, Ez at k - 1/2); each magnetic component on a face
// centre, between four nodes in the plane normal to its axis (Hx at (j - 1/2, k - 1/2), Hy at
// (i - 1/2, k - 1/2), Hz at (i - 1/2, j - 1/2)). Ca* receive permittivities, Cb*
// conductivities, Db* permeabilities. The first plane along each averaged axis is not written.
#include "engines/gridpulse/FDRunState.h"

namespace gridpulse {

void CalcHelpFields3D(FDRunState& state);

}  // namespace gridpulse
