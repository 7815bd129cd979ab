#pragma once
// Rays traced back from every receiver down a travel-time table to the source: node by node along
// the steepest descent, or ("exact rays") along the gradient of a plane fitted to the times
// around a sub-node position; optionally smoothed. For the 2D tomography each ray point also gets
// the ray length that falls to it and each ray its total length, in grid spacings. The ray-tracing
// run calls these when "calculate rays" is ticked.
#include <cstdint>
#include <utility>
#include <vector>

#include "modelling/TravelTimeGrid.h"

namespace modelling {

// One row per receiver k = 1 .. n - 1 (row 0, the source's, is not used). A ray starts at its
// receiver and ends at the source or when its row is full; slots behind its end hold node (0, 0).
struct RayPaths {
  int32_t NXn = 0;
  int32_t NZn = 0;
  int32_t Capacity = 0;      // 2 * (NXn + NZn) points a ray
  bool WithLengths = false;  // the tomography's runs also need the lengths
  std::vector<std::vector<GridNode>> Points;
  std::vector<std::vector<float>> PointLengths;  // length attributed to each point
  std::vector<float> TotalLengths;
};

// The rows for `entries` nodes (entry 0 the source), allocated once per run.
RayPaths AllocateRayPaths(int32_t entries, int32_t nxn, int32_t nzn, bool withLengths);

// The number of points of ray k (those before the first slot holding node (0, 0)).
int32_t RayPointCount(const RayPaths& rays, int32_t k);

// nodes[0] is the source, nodes[1 ..] the receivers; each call replaces the rows.
void TraceRays(const TravelTimeGrid& grid, const std::vector<GridNode>& nodes, RayPaths& rays);
void TraceExactRays(const TravelTimeGrid& grid, const std::vector<GridNode>& nodes, RayPaths& rays);
// One pass over every ray: each inner point moves to the middle of its neighbours.
void SmoothRayPaths(RayPaths& rays);

// 0.5 for a step along an axis (or none), 0.7071067812 for a diagonal one.
double HalfStepLength(int32_t x1, int32_t x2, int32_t z1, int32_t z2);
// The lengths of a step between two real positions before and after it crosses into the next
// cell.
std::pair<double, double> SplitStepLength(double x1, double x2, double z1, double z2);

}  // namespace modelling
