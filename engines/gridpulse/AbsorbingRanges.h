#pragma once
// Absorbing margins of an electromagnetic run: AbsorbWidth nodes on every side in x and z
// (AbsorbWidthY in y) carry the edge's permittivity and permeability outward while the
// conductivity rises towards G times the displacement current of the source frequency: G is
// AbsorbWidth div 50, but at least 1, for the linear profile and AbsorbWidth div 20 for the
// exponential one.
#include "engines/gridpulse/FDRunState.h"

namespace gridpulse {

// The width line of BoundaryType 1 to 4; any other setting has no margins (the widths become 0).
void PrintAbsorbingWidth(FDRunState& state);

// Fills every margin node of Eps, Mu, Sigma (and of the reflector arrays of an exploding
// reflector) from the model's edge. Works on the material arrays as allocated by the set-up:
// already of the enlarged size, with NX, NY, NZ still those of the model.
void FillAbsorbingRanges(FDRunState& state);

}  // namespace gridpulse
