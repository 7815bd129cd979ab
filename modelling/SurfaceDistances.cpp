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

// The surface points (x, z) as the two sides running outward from 0, each sorted outward, with
// a point at 0 added to both when none lies there.
struct SurfaceSides {
  std::vector<SurfacePoint> Right;
  std::vector<SurfacePoint> Left;
};

SurfaceSides BuildSurfaceSides(std::span<const float> xs, std::span<const float> zs) {
  const std::size_t n = std::min(xs.size(), zs.size());
  SurfaceSides sides;
  std::vector<SurfacePoint>& right = sides.Right;
  std::vector<SurfacePoint>& left = sides.Left;
  bool zeroFound = false;
  for (std::size_t i = 0; i < n; ++i) {
    float p = xs[i];
    if (std::abs(p) <= kZeroPosition) {
      p = 0;
      zeroFound = true;
    }
    if (p >= 0 && right.size() < kMaxSurfacePointsPerSide) right.push_back({p, zs[i]});
    if (p <= 0 && left.size() < kMaxSurfacePointsPerSide) left.push_back({-p, zs[i]});
  }
  SortOutward(right);
  SortOutward(left);
  if (!zeroFound && (!right.empty() || !left.empty())) {
    float z0 = 0;
    if (!right.empty() && !left.empty()) {
      z0 = (right.front().Elevation + left.front().Elevation) / 2;
    } else {
      z0 = right.empty() ? left.front().Elevation : right.front().Elevation;
    }
    right.insert(right.begin(), {0, z0});
    left.insert(left.begin(), {0, z0});
  }
  return sides;
}

std::vector<float> MeasureAlongSides(std::span<const float> positions, const SurfaceSides& sides) {
  std::vector<float> distances(positions.begin(), positions.end());
  for (float& p : distances) {
    if (std::abs(p) <= kZeroPosition) {
      p = 0;
    } else {
      p = p > 0 ? DistanceAlongSide(sides.Right, p) : -DistanceAlongSide(sides.Left, -p);
    }
  }
  return distances;
}

}  // namespace

std::vector<float> ConvertToTopographyDistances(std::span<const float> positions, std::span<const float> elevations,
                                                const SurfaceDistanceOptions& options) {
  const std::size_t n = std::min(positions.size(), elevations.size());
  const std::span<const float> own = positions.first(n);
  if (!options.Topography || n == 0) return {own.begin(), own.end()};
  SurfaceSides sides = BuildSurfaceSides(own, elevations.first(n));
  if (options.MeanTopography) {
    AverageElevations(sides.Right, options.HalfWidth);
    AverageElevations(sides.Left, options.HalfWidth);
  }
  return MeasureAlongSides(own, sides);
}

std::vector<float> ConvertToSurfaceDistances(std::span<const float> positions, std::span<const float> surfaceX,
                                             std::span<const float> surfaceZ) {
  const SurfaceSides sides = BuildSurfaceSides(surfaceX, surfaceZ);
  if (sides.Right.empty()) return {positions.begin(), positions.end()};
  return MeasureAlongSides(positions, sides);
}

}  // namespace modelling
