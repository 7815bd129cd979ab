/*
 * Computes distance and travel time of rays that dive into a layered model, turn and come back up,
 * with velocity changing linearly between depth points. The model is copied, optionally flattened
 * for the earth's curvature, turned into inverse gradients and then summed ray by ray. The order
 * matters, because flattening changes both depths and velocities, and the gradient step adjusts
 * velocities that the summation must use.
 */
#include "velocity/GradientLayerRays.h"

#include <algorithm>
#include <cmath>

namespace velocity {

// Depths are in kilometres and must stay below the radius. Depth 637 gives the ratio 1.111, so it
// becomes about 671 and a velocity of 8 becomes 8.89.
void FlattenEarthModel(std::vector<double>& depths, std::vector<double>& velocities) {
  constexpr double kEarthRadius = 6370;
  for (size_t i = 1; i < depths.size() && i < velocities.size(); ++i) {
    const double ratio = kEarthRadius / (kEarthRadius - depths[i]);
    depths[i] = kEarthRadius * std::log(ratio);
    velocities[i] = velocities[i] * ratio;
  }
  if (!depths.empty()) depths[0] = 0;
}

// Entry i is thickness over velocity change between points i - 1 and i; entry 0 stays 0, as no
// segment ends there.
std::vector<double> ComputeInverseGradients(std::vector<double>& depths, std::vector<double>& velocities) {
  const size_t points = std::min(depths.size(), velocities.size());
  // The comparison is with the velocities as given, so that a stack of equal velocities grows
  // by the factor from point to point.
  const std::vector<double> given(velocities.begin(), velocities.begin() + static_cast<std::ptrdiff_t>(points));
  std::vector<double> gradients(std::max<size_t>(points, 1), 0.0);
  for (size_t i = 1; i < points; ++i) {
    double thickness = depths[i] - depths[i - 1];
    if (thickness == 0) thickness = depths[i - 1] * 0.0001;
    // Equal velocities would give no finite inverse gradient: 2, 2, 2 becomes 2, 2.0002,
    // 2.00040002, changed in the caller's vector too.
    if (given[i] == given[i - 1]) velocities[i] = velocities[i - 1] * 1.0001;
    const double dv = velocities[i] - velocities[i - 1];
    gradients[i] = dv == 0 ? 0 : thickness / dv;
  }
  return gradients;
}

// Each ray is set by u, the velocity at its turning point.
std::vector<GradientRay> SumGradientRayPaths(std::span<const double> velocities, std::span<const double> inverseGradients,
                                             int32_t segments, int32_t raysPerSegment, int32_t& rayCount) {
  std::vector<GradientRay> rays;
  rayCount = 0;
  // Segment i needs points i - 1 and i, hence one segment fewer than points; empty input gives -1
  // and returns before velocities[0] is touched.
  segments = std::min<int32_t>(segments, static_cast<int32_t>(std::min(velocities.size(), inverseGradients.size())) - 1);
  if (segments < 1 || raysPerSegment < 1 || !(velocities[0] > 0)) return rays;
  double fastest = velocities[0];
  for (int32_t i = 1; i <= segments; ++i) {
    const double top = velocities[static_cast<size_t>(i - 1)];
    const double bottom = velocities[static_cast<size_t>(i)];
    // A ray turns only where the velocity exceeds everything above. With velocities 2, 4, 3, 5 the
    // second segment is skipped, and three rays in the third take u = 4, 4.5 and 5.
    if (!(bottom > fastest)) continue;
    const double start = std::max(fastest, top);
    const double step = raysPerSegment > 1 ? (bottom - start) / (raysPerSegment - 1) : 0;
    for (int32_t k = 1; k <= raysPerSegment; ++k) {
      const double u = start + (k - 1) * step;
      double distance = 0, time = 0;
      for (int32_t j = 1; j <= i; ++j) {
        const double v = velocities[static_cast<size_t>(j - 1)];
        // The layer integrals are regrouped by point: the root at point j - 1 belongs to the
        // segments on both sides, so its weight is the difference of their inverse gradients. The
        // factor 2 covers the way down and up.
        const double weight =
            2 * (inverseGradients[static_cast<size_t>(j)] - (j > 1 ? inverseGradients[static_cast<size_t>(j - 1)] : 0));
        const double root = std::sqrt(std::max(0.0, u * u - v * v));
        distance += weight * root;
        time += weight * std::log((u + root) / v);
      }
      // Counts rays beyond MaxGradientRays too, so a count above the returned size shows that rays
      // were left out.
      ++rayCount;
      if (rays.size() < static_cast<size_t>(MaxGradientRays)) rays.push_back({distance, time});
    }
    fastest = bottom;
  }
  return rays;
}

std::vector<GradientRay> TraceGradientLayerRays(std::span<const double> depths, std::span<const double> velocities,
                                                int32_t segments, int32_t raysPerSegment, bool flatten,
                                                int32_t& rayCount) {
  const size_t points = std::min({depths.size(), velocities.size(), static_cast<size_t>(std::max(0, segments + 1))});
  // Copies, because the two following steps modify their arguments.
  std::vector<double> z(depths.begin(), depths.begin() + static_cast<std::ptrdiff_t>(points));
  std::vector<double> v(velocities.begin(), velocities.begin() + static_cast<std::ptrdiff_t>(points));
  if (flatten) FlattenEarthModel(z, v);
  const std::vector<double> gradients = ComputeInverseGradients(z, v);
  return SumGradientRayPaths(v, gradients, static_cast<int32_t>(points) - 1, raysPerSegment, rayCount);
}

}  // namespace velocity
