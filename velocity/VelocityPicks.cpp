/*
 * Converts time and velocity picks into a layered model and back, and computes the moveout curve
 * of a single pick. PicksToModel also rewrites the caller's picks, so that they match the layers
 * it stored. Display velocities are divided by the velocity factor for the calculation and
 * multiplied by it again on the way into the model. Model points are numbered from 1, two per
 * layer, and ModelPointCount tells how many are valid. InterceptLinesToModel fills the same kind
 * of model from refraction lines instead of picks.
 */
#include "velocity/VelocityPicks.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "velocity/VelocityTraces.h"

namespace velocity {
namespace {

// Every later pick with a smaller time is exchanged with the pick at each position in turn.
void SortPicksByTime(std::vector<VelocityPick>& picks) {
  // Exchanging picks over a distance can change the order of picks with equal times.
  for (size_t i = 0; i < picks.size(); ++i) {
    for (size_t j = i + 1; j < picks.size(); ++j) {
      if (picks[j].Time < picks[i].Time) std::swap(picks[i], picks[j]);
    }
  }
}

}  // namespace

PicksToModelResult PicksToModel(std::vector<VelocityPick>& picks, bool vrms, float velocityFactor,
                                float distanceFactor, NmoModelState& model) {
  PicksToModelResult result;
  if (picks.empty()) return result;
  const float f2 = velocityFactor != 0 ? velocityFactor : 1;
  SortPicksByTime(picks);
  // Internal velocities; all but the last kept positive.
  std::vector<float> v(picks.size());
  for (size_t i = 0; i < picks.size(); ++i) {
    v[i] = picks[i].Velocity / f2;
    if (i + 1 < picks.size() && v[i] <= 0) v[i] = 0.001F;
  }
  struct Layer {
    float Top, Bottom, Velocity;
  };
  // The first pick is accepted without a test and gives a layer from the surface: time 0.1 at
  // velocity 2000 reaches depth 100. So there is a last layer to build on from here.
  std::vector<Layer> layers{{0, 0.5F * picks[0].Time * v[0], v[0]}};
  std::vector<VelocityPick> kept{picks[0]};
  // Index of the last accepted pick. A refused pick does not move it, so the next one is compared
  // with the last layer really built.
  size_t previous = 0;
  for (size_t i = 1; i < picks.size(); ++i) {
    const float t = picks[i].Time, tPrevious = picks[previous].Time;
    const float top = layers.back().Bottom;
    float velocity = 0, bottom = top;
    bool accepted = false;
    if (vrms) {
      // Dix's formula on half times. Picks (0.1, 2000) and (0.2, 2500) give a = 625000, b = 200000
      // and half time 0.05, so the velocity is sqrt(8500000), about 2915, and the layer is about
      // 146 thick. a > b keeps the root real and positive.
      const double a = static_cast<double>(v[i]) * v[i] * t / 2;
      const double b = static_cast<double>(v[previous]) * v[previous] * tPrevious / 2;
      const double halfTime = (t - tPrevious) / 2.0;
      if (a > b && halfTime > 0) {
        velocity = static_cast<float>(std::sqrt((a - b) / halfTime));
        bottom = top + static_cast<float>(velocity * halfTime);
        accepted = true;
      }
    } else {
      // A mean velocity gives the depth directly, without the layers above. With the same two
      // picks the bottom is 250, the thickness 150 and the layer velocity 2 * 150 / 0.1 = 3000.
      bottom = 0.5F * t * v[i];
      const float thickness = bottom - top;
      if (thickness > 0) {
        // Two picks at one time would divide by 0, so the layer takes the velocity of the one
        // above.
        velocity = t == tPrevious ? layers.back().Velocity : 2 * thickness / (t - tPrevious);
        accepted = true;
      }
    }
    // Tested before the refusal, so picks left over once the model is full are dropped without
    // being counted in Refused.
    if (static_cast<int32_t>(layers.size()) >= MaxPickLayers) break;
    if (!accepted) {
      ++result.Refused;
      continue;
    }
    layers.push_back({top, bottom, velocity});
    kept.push_back(picks[i]);
    previous = i;
  }
  picks = std::move(kept);

  const float u = distanceFactor;
  int32_t n = 0;
  // Two layers fill points 1 to 4, and point 5 becomes the top of the half-space with the last
  // layer's velocity. Points beyond n keep their old values.
  for (const Layer& layer : layers) {
    ++n;
    model.ModelDepths[static_cast<size_t>(n)] = layer.Top * u;
    model.ModelVelocities[static_cast<size_t>(n)] = layer.Velocity * f2;
    ++n;
    model.ModelDepths[static_cast<size_t>(n)] = layer.Bottom * u;
    model.ModelVelocities[static_cast<size_t>(n)] = layer.Velocity * f2;
  }
  ++n;
  model.ModelDepths[static_cast<size_t>(n)] = layers.back().Bottom * u;
  model.ModelVelocities[static_cast<size_t>(n)] = layers.back().Velocity * f2;
  model.ModelPointCount = n;
  result.Built = true;
  return result;
}

std::vector<VelocityPick> ModelToPicks(const NmoModelState& model, bool vrms, float velocityFactor,
                                       float distanceFactor) {
  std::vector<VelocityPick> picks;
  const int32_t layers = std::clamp(model.ModelPointCount, 0, MaxVelocityPoints) / 2;
  const int32_t mode = vrms ? RmsVelocityMode : AverageVelocityMode;
  float time = 0, totalTime = 0, intervalTime = 0, sum = 0, mean = model.ModelVelocities[1];
  for (int32_t k = 1; k <= layers; ++k) {
    const auto bottom = static_cast<size_t>(2 * k);
    const float velocity = model.ModelVelocities[bottom];
    const float thickness = model.ModelDepths[bottom] - model.ModelDepths[bottom - 1];
    // Thickness goes back to base units and velocity to internal units before the two-way time is
    // added. A layer without a positive velocity adds no time, so its pick has the time of the
    // layer above.
    if (velocity > 0 && distanceFactor != 0) time += 2 * velocityFactor * (thickness / distanceFactor) / velocity;
    AddLayerToMeanVelocity(velocity, thickness, totalTime, intervalTime, mean, sum, mode);
    picks.push_back({time, mean});
  }
  return picks;
}

int32_t NearestPickIndex(const std::vector<VelocityPick>& picks, float time) {
  int32_t nearest = -1;
  float distance = 0;
  for (size_t i = 0; i < picks.size(); ++i) {
    const float d = std::fabs(picks[i].Time - time);
    if (nearest < 0 || d < distance) nearest = static_cast<int32_t>(i), distance = d;
  }
  return nearest;
}

PickCurve PickHyperbola(float time, float velocity, const PickCurveRequest& request) {
  PickCurve curve;
  // Preset to the unshifted pick, so the early returns below still leave usable values.
  curve.BackShiftedTime = time;
  curve.BackShiftedVelocity = velocity;
  const float f2 = request.VelocityFactor != 0 ? request.VelocityFactor : 1;
  const double v = velocity / f2;
  const int32_t points = std::min(request.Points, MaxVelocityPoints);
  // Fewer than two points would make the spacing below divide by 0.
  if (v <= 0 || points < 2 || request.DistanceFactor == 0) return curve;
  const double e = request.SRDistance;
  double lastOffset = 0;
  for (int32_t m = 0; m < points; ++m) {
    const double x = request.XStart + m * (request.XEnd - request.XStart) / (points - 1);
    const double along = x - request.ShotPosition;
    // The sign tells the side of the shot: 30 along the line and 40 across give 50, -30 gives -50.
    // Squaring removes it from the times; it matters only for the test of the last offset.
    const double offset = (along < 0 ? -1 : 1) * std::sqrt(along * along + e * e) / request.DistanceFactor;
    curve.X.push_back(x);
    curve.T.push_back(std::sqrt(static_cast<double>(time) * time + offset * offset / (v * v)));
    lastOffset = offset;
  }
  if (request.BackShiftTime <= 0) return curve;
  for (double t : curve.T) curve.ShiftedT.push_back(std::max(0.0, t - request.BackShiftTime));
  const double shiftedTime = std::max(0.0, time - request.BackShiftTime);
  curve.BackShiftedTime = static_cast<float>(shiftedTime);
  if (lastOffset > 0) {
    const double far = curve.ShiftedT.back();
    // Solves the hyperbola for 1 / v² at the last point. With time 0.03, velocity 2000, offset 80
    // and shift 0.01 the far time falls from 0.05 to 0.04 and the zero-offset time to 0.02, which
    // gives about 2309. If both times were cut to 0, q is 0 and the velocity stays.
    const double q = (far * far - shiftedTime * shiftedTime) / (lastOffset * lastOffset);
    if (q > 0) curve.BackShiftedVelocity = static_cast<float>(f2 / std::sqrt(q));
  }
  return curve;
}

bool InterceptLinesToModel(const AdaptationState& adaptations, NmoModelState& model) {
  const int32_t n = std::clamp(adaptations.AdaptationCount, 0, MaxAdaptationPoints);
  if (n < 1) return false;
  const auto& lines = adaptations.AdaptationTable.Points;
  const auto depthOf = [&lines](int32_t i) { return static_cast<float>(lines[static_cast<size_t>(i)].Depth); };
  for (int32_t i = 1; i <= n; ++i) {
    const auto top = static_cast<size_t>(2 * i - 1);
    const float velocity = lines[static_cast<size_t>(i)].Velocity;
    model.ModelVelocities[top] = model.ModelVelocities[top + 1] = velocity;
    model.ModelDepths[top] = i == 1 ? 0 : depthOf(i - 1);
    // Lines at depths 5 and 12 followed by a last line give the depths 0, 5, 5, 12, 12 and 14.4.
    // The count is then 5, and the sixth point is the bottom of the drawing. A single line has
    // none above it and uses its own depth.
    model.ModelDepths[top + 1] = i == n && n > 1 ? 1.2F * depthOf(i - 1) : depthOf(i);
  }
  model.ModelPointCount = 2 * n - 1;
  return true;
}

}  // namespace velocity
