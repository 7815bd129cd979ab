#pragma once
// Material values of a two-dimensional run carried to the staggered positions of the field
// components, in the plane j = NY: Ca* receive permittivities, Cb* conductivities and Db*
// permeabilities (Ey at the node, Ex and Hz half a cell left, Ez and Hx half a cell up, Hy at
// both).
#include "engines/gridpulse/FDRunState.h"

namespace gridpulse {

void CalcHelpFields2D(FDRunState& state);

}  // namespace gridpulse
