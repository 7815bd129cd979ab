#include "modelling/SurfaceDistances.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace modelling {
namespace {

constexpr std::size_t kMaxSurfacePointsPerSide = 65500;
constexpr float kZeroPosition = 1e-20F;

// A surface point with its position mirrored to >= 0, so that both sides run outward from 0.
struct SurfacePoint {
  float Offset = 0;
  float Elevation = 0;
};

void SortOutward(std::vector<SurfacePoint>& side) {
  std::stable_sort(side.begin(), side.end(),
                   [](const SurfacePoint& a, const SurfacePoint& b) { return a.Offset < b.Offset; });
}

// Each elevation := the mean of the elevations within halfWidth points on either side, the
// first and last points of the side never counted.
void AverageElevations(std::vector<SurfacePoint>& side, int32_t halfWidth) {
  const auto n = static_cast<int64_t>(side.size());
  std::vector<float> original(side.size());
  for (std::size_t i = 0; i < side.size(); ++i) original[i] = side[i].Elevation;
  for (int64_t i = 0; i < n; ++i) {
    const int64_t first = std::max<int64_t>(i - halfWidth, 1);
    const int64_t last = std::min<int64_t>(i + halfWidth, n - 2);
    if (last < first) continue;
    double sum = 0;
    for (int64_t j = first; j <= last; ++j) sum += original[static_cast<std::size_t>(j)];
    side[static_cast<std::size_t>(i)].Elevation = static_cast<float>(sum / static_cast<double>(last - first + 1));
  }
}

// Length along the side's surface from its first point (at 0) to the offset.
float DistanceAlongSide(const std::vector<SurfacePoint>& side, float offset) {
  float cumulated = 0;
  for (std::size_t k = 0; k < side.size(); ++k) {
    if (k > 0) {
      const float dx = side[k].Offset - side[k - 1].Offset;
      const float dz = side[k].Elevation - side[k - 1].Elevation;
      const float length = std::sqrt(dx * dx + dz * dz);
      // The previous point lies short of the offset, so dx > 0 here.
      if (side[k].Offset >= offset) {
        return cumulated + length * (offset - side[k - 1].Offset) / dx;
      }
      cumulated += length;
    } else if (side[k].Offset >= offset) {
      return 0;
    }
  }
  return cumulated + (offset - side.back().Offset);
}

}  // namespace

std::vector<float> ConvertToTopographyDistances(std::span<const float> positions, std::span<const float> elevations,
                                                const SurfaceDistanceOptions& options) {
  const std::size_t n = std::min(positions.size(), elevations.size());
  std::vector<float> distances(positions.begin(), positions.begin() + static_cast<std::ptrdiff_t>(n));
  if (!options.Topography || n == 0) return distances;

  std::vector<SurfacePoint> right;
  std::vector<SurfacePoint> left;
  bool zeroFound = false;
  for (std::size_t i = 0; i < n; ++i) {
    float p = positions[i];
    if (std::abs(p) <= kZeroPosition) {
      p = 0;
      zeroFound = true;
    }
    if (p >= 0 && right.size() < kMaxSurfacePointsPerSide) right.push_back({p, elevations[i]});
    if (p <= 0 && left.size() < kMaxSurfacePointsPerSide) left.push_back({-p, elevations[i]});
  }
  SortOutward(right);
  SortOutward(left);
  if (!zeroFound) {
    float z0 = 0;
    if (!right.empty() && !left.empty()) {
      z0 = (right.front().Elevation + left.front().Elevation) / 2;
    } else {
      z0 = right.empty() ? left.front().Elevation : right.front().Elevation;
    }
    right.insert(right.begin(), {0, z0});
    left.insert(left.begin(), {0, z0});
  }
  if (options.MeanTopography) {
    AverageElevations(right, options.HalfWidth);
    AverageElevations(left, options.HalfWidth);
  }
  for (std::size_t i = 0; i < n; ++i) {
    const float p = distances[i];
    if (std::abs(p) <= kZeroPosition) {
      distances[i] = 0;
    } else {
      distances[i] = p > 0 ? DistanceAlongSide(right, p) : -DistanceAlongSide(left, -p);
    }
  }
  return distances;
}

}  // namespace modelling
