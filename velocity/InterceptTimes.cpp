/*
 * Rewrites the layer entries of the shared Adaptations table in place. Velocities lose their sign
 * first, then one of two passes, VSP or refraction, walks the layers from the top down. That
 * direction is required, because a layer's depth is built from depths already stored above it.
 */
#include "velocity/InterceptTimes.h"

#include <cmath>

#include "velocity/VelocityState.h"

namespace velocity {
namespace {

void UpdateVspThicknesses(const InterceptGeometry& g) {
  AdaptationState& a = Adaptations;
  for (int32_t i = 1; i <= a.AdaptationCount; ++i) {
    AdaptationPointRecord& e = a.AdaptationTable.Points[i];
    const float w = e.Velocity * g.VelocityFactor;
    // With a velocity factor of 1 and a ShotOffset of 2, times 0.01 and 0.03 at velocities 1000
    // and 2000 give thicknesses 10 and 40 and depths 12 and 52.
    if (i == 1) {
      e.Intercept = e.Time * w;
      e.Depth = e.Intercept + g.ShotOffset;
    } else {
      const AdaptationPointRecord& above = a.AdaptationTable.Points[i - 1];
      e.Intercept = (e.Time - above.Time) * w;
      e.Depth = above.Depth + e.Intercept;
    }
  }
}

// Depth of the refractor between layers i - 1 and i from the intercept time of layer i and the
// refractor depths above (their Depth fields); 0 when layer i is not faster than layer i - 1.
float RefractorDepth(int32_t i, float interceptTime, float f) {
  const AdaptationTableRecord& t = Adaptations.AdaptationTable;
  const float vi = t.Points[i].Velocity;
  float sum = 0;
  float depthAbove = 0;
  // Layer i - 1 still has the Depth 0 that the caller stored one step earlier, so its h is minus
  // the depth above it. That negative term adds the overlying depth back, which makes the result a
  // full depth rather than a layer thickness.
  for (int32_t j = 1; j < i; ++j) {
    const float vj = t.Points[j].Velocity;
    const float h = t.Points[j].Depth - depthAbove;
    depthAbove = t.Points[j].Depth;
    if (vi * vi <= vj * vj) continue;
    const float c = vi * vj / std::sqrt(vi * vi - vj * vj) * f;
    sum += 2 * h / c;
  }
  const float vUpper = t.Points[i - 1].Velocity;
  if (vi <= 0 || vUpper >= vi) return 0;
  const float ratio = vUpper / vi;
  const float cosAlpha = std::sqrt(1 - ratio * ratio);
  // A ratio just below 1 can round to a cosine of 0, which must not become the divisor.
  if (!(cosAlpha > 0)) return 0;
  return (interceptTime - sum) * 0.5F * vUpper * f / cosAlpha;
}

void UpdateRefractionDepths(const InterceptGeometry& g) {
  AdaptationState& a = Adaptations;
  for (int32_t i = 1; i <= a.AdaptationCount; ++i) {
    AdaptationPointRecord& e = a.AdaptationTable.Points[i];
    const float w = e.Velocity * g.VelocityFactor;
    const float ti = w > 0 ? std::fabs(e.Time) - std::fabs(e.Position - g.ShotPosition) / w : 0;
    if (i == 1) {
      e.Intercept = 0;
      e.Depth = 0;
      continue;
    }
    e.Intercept = ti;
    const float d = RefractorDepth(i, ti, g.VelocityFactor);
    a.AdaptationTable.Points[i - 1].Depth = d;
    e.Depth = 0;
  }
}

}  // namespace

void UpdateInterceptTimes(const InterceptGeometry& geometry) {
  AdaptationState& a = Adaptations;
  for (int32_t i = 1; i <= a.AdaptationCount; ++i) {
    AdaptationPointRecord& e = a.AdaptationTable.Points[i];
    e.Velocity = std::fabs(e.Velocity);
  }
  if (geometry.Vsp) {
    UpdateVspThicknesses(geometry);
  } else {
    UpdateRefractionDepths(geometry);
  }
}

}  // namespace velocity
