#pragma once
// The set-up of an acoustic (model type 11) or SH (model type 12) run: the source node, the
// step factor, the velocity and density rasters turned into the two coefficient arrays, the
// surface index and edge velocities of every column and row, and the range of the interior
// update.
#include "engines/gridpulse/FDRunState.h"

namespace gridpulse {

// Raster velocities at or below this (m/s) mark air above the ground of a column.
inline constexpr float AirVelocity = 1.0f;
inline constexpr float MetresPerSecondToPerMillisecond = 0.001f;

// SurfaceIndex[x]: one more than the deepest node of column x whose raster velocity (m/s) marks
// air, 0 when there is none.
void SetSurfaceIndex(FDRunState& state, int32_t x, const HaloGrid& rawVelocity);

// SourceColumn and SourceRow: the source node, kept on the grid (acoustic, SH and elastic).
void PlaceScalarSource(FDRunState& state);

// Reads the rasters (a density of 0 or below ends the run) and fills the coefficients, the
// surface index, the edge velocities and FluxCoefVaries. The coefficient halo takes the values
// of the nearest edge node.
void ReadScalarMaterials(FDRunState& state);

// FirstColumn..LastColumn and FirstRow..LastRow (acoustic, SH and elastic): the inner nodes, row 0 too with a free
// surface, every node with "free surface/borders" (boundary type 4).
void SetScalarUpdateRange(FDRunState& state);

// The whole set-up, up to the first time step; for a fourth-order run over a varying flux
// coefficient also its values at the staggered nodes.
void SetUpScalarWaveRun(FDRunState& state);

}  // namespace gridpulse
