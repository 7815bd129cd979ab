#pragma once
// The per-ray arithmetic of the 2D tomography: the straight path of a ray through the grid
// cells, its calculated time, residual and statistics, and the back-projection that spreads the
// residual and the weight of the ray over the cells it crosses, optionally widened to a beam.
// The 2D tomography run calls, for every ray of an iteration: TraceStraightRay,
// StraightRayResidual; when that succeeded RayPathLength; when L > 0 AddMisfit,
// BackProjectResidual and BackProjectWeight (Run2DTomography).
#include "modelling/TomographyRun.h"

namespace modelling {

// Fills the segment list with the cells of the straight line from the ray's source to its
// receiver, in path order, each with its path length (working units).
void TraceStraightRay(TomographyRun& run);

// Calculated time = sum of length times Slowness over the listed cells inside the grid, and
// residual = measured - calculated time; adds the ray to the iteration's statistics. False
// (nothing counted) when a listed cell inside the grid has a slowness of 0 or less.
bool StraightRayResidual(TomographyRun& run);

// Ray.PathLength := the sum of all segment lengths.
void RayPathLength(TomographyRun& run);

// Misfit of the iteration += r^2 / sigma^2 when sigma^2 is not 0.
void AddMisfit(TomographyRun& run);

// UpdateSum += length * r / (L * sigma^2) in the ray's cells (and its beam).
void BackProjectResidual(TomographyRun& run);

// Coverage += length / sigma^2 in the ray's cells (and its beam).
void BackProjectWeight(TomographyRun& run);

// UpdateSum and Coverage := 0 in every cell; at the start of every iteration.
void ClearBackProjection(TomographyRun& run);

}  // namespace modelling
