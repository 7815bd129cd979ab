/*
 * Predicts travel times from the layer table that FillLayerVelocitiesAndThicknesses derives from
 * the model's point pairs. That function has to succeed before the curve functions run, because
 * they divide by the layer velocities without checking them. The curve functions go through the
 * layers once from the top, carrying running sums, and record a result at each layer bottom.
 * Hyperbolas use averaged velocities, while the ray version bends each ray at the layer tops.
 */
#include "velocity/ModelTravelTimes.h"

#include <algorithm>
#include <cmath>

namespace velocity {

int32_t CurvePointCount(int32_t curveSize, bool secondLine, double distanceRange, double primaryDistanceRange) {
  double points = curveSize;
  // 500 points for a second line covering 50 of a primary range of 200 become 125. The value stays
  // a double until it is clamped, so a huge ratio cannot overflow the integer conversion.
  if (secondLine && primaryDistanceRange > 0) points = std::nearbyint(points * distanceRange / primaryDistanceRange);
  return static_cast<int32_t>(std::clamp(points, -1.0, 1024.0));
}

int32_t ModelLayerCount(const NmoModelState& model) {
  // Five points make two layers plus the half-space. The upper limit keeps the bottom index 2k
  // within the point arrays.
  return std::clamp((model.ModelPointCount - 1) / 2, 0, MaxVelocityPoints / 2);
}

bool FillLayerVelocitiesAndThicknesses(NmoModelState& model, float velocityFactor, float distancePerBase) {
  const int32_t layers = ModelLayerCount(model);
  // Working on local tables lets a bad velocity in a deep layer abandon the update without leaving
  // the model half changed.
  VelocityPointArray velocity = model.LayerVelocity;
  VelocityPointArray thickness = model.LayerThickness;
  for (int32_t k = 1; k <= layers; ++k) {
    const auto top = static_cast<size_t>(2 * k - 1);
    const auto bottom = static_cast<size_t>(2 * k);
    const auto layer = static_cast<size_t>(k);
    velocity[layer] = (model.ModelVelocities[top] / velocityFactor + model.ModelVelocities[bottom] / velocityFactor) *
                      0.5F;
    // Written as a negated comparison so that NaN is rejected too.
    if (!(velocity[layer] > 0)) return false;
    thickness[layer] = std::max(0.0F, (model.ModelDepths[bottom] - model.ModelDepths[top]) / distancePerBase);
  }
  model.LayerVelocity = velocity;
  model.LayerThickness = thickness;
  return true;
}

std::vector<std::vector<float>> ReflectionHyperbolaTimes(NmoModelState& model, std::span<const float> radialOffsets,
                                                         const ReflectionCurveOptions& options) {
  const int32_t layers = ModelLayerCount(model);
  std::vector<std::vector<float>> curves(static_cast<size_t>(layers));
  double t0 = 0, sumSquares = 0, sum = 0;
  for (int32_t k = 1; k <= layers; ++k) {
    const auto layer = static_cast<size_t>(k);
    const double v = model.LayerVelocity[layer];
    const double dt = 2 * model.LayerThickness[layer] / v;
    t0 += dt;
    double v2 = 0, w = 0;
    // Velocity times two-way time adds up to the path length, so sum / t0 is the mean velocity.
    // Two layers of one time unit each at 1000 and 3000 give a mean of 2000, a squared vrms of
    // 5,000,000 and, further down, c = 5,000,000 / 4,000,000 - 1 = 0.25.
    sum += v * dt;
    if (options.Vrms) {
      sumSquares += v * v * dt;
      if (t0 != 0) {
        v2 = sumSquares / t0;
        w = (sum / t0) * (sum / t0);
      }
    } else if (t0 != 0) {
      v2 = (sum / t0) * (sum / t0);
    }
    // w stays 0 in mean mode and while t0 is 0, which switches the long-offset term off and
    // protects the divisions by w and t0.
    const bool longOffset = w > 0 && options.LongOffset;
    const double c = longOffset ? v2 / w - 1 : 0;
    model.LayerHeterogeneity[layer] = static_cast<float>(c);
    // Despite the field's name this is the vrms velocity when options.Vrms is set.
    model.LayerMeanVelocity[layer] = static_cast<float>(std::sqrt(v2));
    const double dip = model.LayerDipAngle[layer];
    const double cosDip = std::cos(dip * M_PI / 180);
    std::vector<float>& times = curves[layer - 1];
    times.reserve(radialOffsets.size());
    for (const float offset : radialOffsets) {
      const double r2 = static_cast<double>(offset) * offset;
      double t2 = 0;
      // The dip term wins over the long-offset term for a layer that has a dip angle; other layers
      // still get the long-offset form.
      if (options.DipCorrect && dip != 0) {
        t2 = v2 > 0 ? t0 * t0 + r2 * cosDip * cosDip / v2 : t0 * t0;
      } else if (longOffset) {
        // For small offsets this approaches the plain hyperbola with v2, and with c = 0, as in the
        // first layer, it equals it.
        t2 = (t0 * t0 + r2 / w) / (1 + c * r2 / (t0 * t0 * w * (1 + c)));
      } else {
        t2 = v2 > 0 ? t0 * t0 + r2 / v2 : t0 * t0;
      }
      times.push_back(t2 < 0 ? 0.0F : static_cast<float>(std::sqrt(t2)));
    }
  }
  return curves;
}

std::vector<std::vector<float>> FirstMultipleTimes(const NmoModelState& model, std::span<const float> radialOffsets,
                                                   bool vrms) {
  const int32_t layers = ModelLayerCount(model);
  std::vector<std::vector<float>> curves(static_cast<size_t>(layers));
  double t0 = 0, sumSquares = 0, sum = 0;
  for (int32_t k = 1; k <= layers; ++k) {
    const auto layer = static_cast<size_t>(k);
    const double v = model.LayerVelocity[layer];
    // Four passes instead of two double t0 but leave both averages unchanged, so the multiple has
    // the primary's velocity and twice its zero-offset time.
    const double dt = 4 * model.LayerThickness[layer] / v;
    t0 += dt;
    sum += v * dt;
    sumSquares += v * v * dt;
    double v2 = 0;
    if (t0 != 0) v2 = vrms ? sumSquares / t0 : (sum / t0) * (sum / t0);
    std::vector<float>& times = curves[layer - 1];
    times.reserve(radialOffsets.size());
    for (const float offset : radialOffsets) {
      const double r2 = static_cast<double>(offset) * offset;
      times.push_back(static_cast<float>(v2 > 0 ? std::sqrt(t0 * t0 + r2 / v2) : t0));
    }
  }
  return curves;
}

std::vector<std::vector<ReflectedRay>> ReflectedRayPaths(const NmoModelState& model) {
  constexpr double kAngleStep = 0.015707964;
  const int32_t layers = ModelLayerCount(model);
  std::vector<std::vector<ReflectedRay>> rays(static_cast<size_t>(layers));
  if (layers < 1) return rays;
  const double v1 = model.LayerVelocity[1];
  // The running sums of every take-off angle down to the bottom of the layer reached so far.
  std::vector<ReflectedRay> running(ReflectionRayCount, ReflectedRay{0, 0, true});
  for (int32_t k = 1; k <= layers; ++k) {
    const double h = model.LayerThickness[static_cast<size_t>(k)];
    const double v = model.LayerVelocity[static_cast<size_t>(k)];
    for (int32_t i = 0; i < ReflectionRayCount; ++i) {
      ReflectedRay& ray = running[static_cast<size_t>(i)];
      if (!ray.Valid) continue;
      const double takeOff = i * kAngleStep;
      double angle = takeOff;
      if (k > 1) {
        // Snell's law through parallel layers needs just the first and the current velocity. With
        // 1000 over 2000, rays above 30 degrees drop out, so i = 33 (29.7 degrees) passes and i =
        // 34 (30.6 degrees) does not.
        const double sine = std::sin(takeOff) * v / v1;
        if (sine < 0 || sine > 1) {
          // The flag is not set again, so the ray also stays out of the deeper layers, and its
          // sums keep the values from the last layer it crossed.
          ray.Valid = false;
          continue;
        }
        angle = std::asin(sine);
      }
      ray.Offset += 2 * h * std::tan(angle);
      ray.Time += 2 * h / (std::cos(angle) * v);
    }
    rays[static_cast<size_t>(k - 1)] = running;
  }
  return rays;
}

}  // namespace velocity
