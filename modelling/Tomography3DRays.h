#pragma once
// Straight rays of the 3D tomography: the cells a ray crosses, its calculated time and residual,
// and the back-projection of the residual and of the ray's coverage into the cells. An
// iteration's pass over all rays traces them on all cores and adds their sums in ray order, so
// that its result does not depend on the number of threads.
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "modelling/Tomography3DRun.h"

namespace modelling {

// The cells of the straight ray from `source` to `receiver` (grid coordinates) and the path
// length in each, in metres for node spacing `d`, in the order the ray crosses them; at most
// `room` segments. A crossing through an edge or corner advances every crossed axis at once.
void TraceStraightRay3D(const Tomography3DPoint& source, const Tomography3DPoint& receiver, float d, std::size_t room,
                        std::vector<Tomography3DSegment>& segments);

// The calculated time of a ray along `segments` through the run's Slowness, summed in segment
// order; false when a segment's cell has a slowness of 0 or less.
bool CalcRayTime3D(const Tomography3DRun& run, std::span<const Tomography3DSegment> segments, double& time);

// UpdateSum := 0 in every cell, and in iteration 1 Coverage := 0 too.
void ClearUpdateSums3D(Tomography3DRun& run);

// How far a pass got: the rays read and whether a cancel was seen.
struct Tomography3DPassResult {
  int32_t Rays = 0;
  bool Cancelled = false;
};

// Told the ray counter after every 20th ray and after the last one; true stops the pass there
// (a cancel).
using Tomography3DRayProgress = std::function<bool(int32_t rayCounter)>;

// One iteration's pass over `rays` (run.Rays; entry m of RayLength belongs to ray m): for each
// ray that crosses only cells of positive slowness its residual joins the iteration's
// statistics; in iteration 1 its path length is stored in RayLength; a ray of path length above
// 0 adds r^2/sigma^2 to the misfit and length r / (RayLength sigma^2) to UpdateSum of
// each of its cells, and in iteration 1 length / sigma^2 to their Coverage. The statistics of
// iteration run.Iteration start at 0. `progress` may stop the pass after a report. The rays are
// traced on `threads` threads (0: all the program's workers).
Tomography3DPassResult RunTomography3DPass(Tomography3DRun& run, const std::vector<Tomography3DRay>& rays,
                                           const Tomography3DRayProgress& progress, int threads = 0);

}  // namespace modelling
