#pragma once
// Distances measured along the surface: the receivers of one side of a shot, with their
// elevations, turned into lengths along the topography from position 0. The first-layer model
// of the wavefront inversion fits its velocities over them.
#include <cstdint>
#include <span>
#include <vector>

namespace modelling {

struct SurfaceDistanceOptions {
  bool Topography = false;      // without it the positions come back unchanged
  bool MeanTopography = false;  // elevations averaged over HalfWidth points on either side
  int32_t HalfWidth = 0;
};

// For each position its distance along the surface through the points (position, elevation):
// positions >= 0 measured to the right of 0, positions <= 0 to the left (negative). Without a
// point at 0 (|position| <= 1e-20) one is added with the mean of the elevations next to 0 on
// both sides (or the one side's). Beyond the outermost point the horizontal distance is added.
// The averaging leaves the first and last points of each side out of every mean. At most
// 65,500 points a side are used; positions and elevations must be of equal length.
std::vector<float> ConvertToTopographyDistances(std::span<const float> positions, std::span<const float> elevations,
                                                const SurfaceDistanceOptions& options);

// The same for positions measured along the surface line through the points (surfaceX,
// surfaceZ), such as a model's topography layer; without surface points the positions come back
// unchanged.
std::vector<float> ConvertToSurfaceDistances(std::span<const float> positions, std::span<const float> surfaceX,
                                             std::span<const float> surfaceZ);

}  // namespace modelling
