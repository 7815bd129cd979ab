#pragma once
// The layer model between two model cuts at a y plane, for the three-dimensional runs, and the
// permittivity of a radar velocity, for the ray runs.
#include "modelling/ModelRecord.h"

namespace modelling {

// Points a layer of an interpolated model has.
inline constexpr int32_t InterpolatedLayerPoints = 250;

// result := the model at `y` between the cuts `a` and `b` (their YCoord). At a cut's y or
// beyond it as seen from the other cut, a copy of that cut. Otherwise a copy of `a` with YCoord
// y whose layers 1, 2, ... (while both cuts have points in the layer) are replaced: both cuts'
// layers are resampled at 250 evenly spaced distances between their first and last point, and
// each of the 250 result points lies the fraction (y - a) / (b - a) of the way from a's sample
// to b's in distance, depth and the parameters with their gradients. The interpolated model is
// also the undo copy (UndoModelData, allocated when missing). `result` may be one of the cuts.
// Called by the three-dimensional finite-difference, ray and tomography runs at each y plane.
void InterpolateModelAtY(TModelRecord& result, const TModelRecord& a, const TModelRecord& b, float y);

// A radar velocity (distance unit per ns) > 0 becomes the relative permittivity (c / v)^2, c the
// vacuum velocity of the global settings; other values stay. Called by the ray run.
void VelocityToPermittivity(float& value);

}  // namespace modelling
