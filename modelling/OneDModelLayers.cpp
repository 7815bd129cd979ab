/*
 * Translates between 1D models, which pair a top and a bottom point per layer, and the layer
 * model, which keeps boundaries as point lists. Towards the layer model, CommonOneDLayerCount
 * finds how many layers the profiles share and AppendOneDLayers writes them, taking the values as
 * they are, so they must have been converted beforehand. In the other direction
 * SampleModelVertical interpolates along a vertical and converts the values itself.
 */
#include "modelling/OneDModelLayers.h"

#include <algorithm>
#include <cmath>

namespace modelling {

float OneDValueToModelValue(float value, bool radarTimeUnit) {
  // The negated comparisons also let not-a-number through unchanged. A velocity of 0.1 becomes
  // (0.3 / 0.1)^2 = 9.
  if (!radarTimeUnit || !(value > 0) || !(value < 1)) return value;
  const double ratio = OneDLightVelocity / value;
  return static_cast<float>(ratio * ratio);
}

float ModelValueToOneDValue(float value, bool radarTimeUnit) {
  // A permittivity of 9 gives 0.1; values below 1 are returned as they are, which keeps the root
  // and the division away from zero and negatives.
  if (!radarTimeUnit || !(value >= 1)) return value;
  return static_cast<float>(OneDLightVelocity / std::sqrt(static_cast<double>(value)));
}

int32_t CommonOneDLayerCount(const std::vector<OneDLayerProfile>& profiles, bool& differ) {
  differ = false;
  if (profiles.empty()) return 0;
  int32_t smallest = profiles.front().Count();
  for (size_t i = 1; i < profiles.size(); ++i) {
    if (profiles[i].Count() != profiles[i - 1].Count()) differ = true;
    smallest = std::min(smallest, profiles[i].Count());
  }
  // A profile whose vectors were emptied, losing even the unused index 0, counts -1. Below, 5
  // points give 3 layers, the last with a top but no bottom; 4 points give 2.
  smallest = std::max(smallest, 0);
  return smallest / 2 + smallest % 2;
}

void AppendOneDLayers(TModelRecord& model, const std::vector<OneDLayerProfile>& profiles, int32_t layerCount,
                      float xMin, float xMax) {
  layerCount = std::min(layerCount, MaxLayers);
  const auto append = [&model](int32_t k, float x, float z, float value, float gradient) {
    TLayerRecord& layer = model.Layers[k];
    // A full layer drops further points silently. The count is raised before it is used as an
    // index because points are stored from 1.
    if (layer.NumberOfPoints >= MaxLayerPoints) return;
    layer.NumberOfPoints = static_cast<int16_t>(layer.NumberOfPoints + 1);
    TLayerPoint& p = layer.Points[layer.NumberOfPoints];
    p.X = x;
    p.Z = z;
    p.Par[1] = value;
    p.Grad[1] = gradient;
  };
  for (const OneDLayerProfile& profile : profiles) {
    const int32_t m = profile.Count();
    for (int32_t k = 1; k <= layerCount; ++k) {
      const int32_t top = 2 * k - 1;
      const int32_t bottom = 2 * k;
      if (top > m) break;
      float gradient = 0;
      if (bottom <= m) {
        // Without a positive thickness the gradient stays 0, which avoids a division by zero.
        // Depths 2 and 4 with values 9 and 13 give (13 - 9) / 2 = 2.
        const double thickness = static_cast<double>(profile.Depths[bottom]) - profile.Depths[top];
        if (thickness > 0) gradient = static_cast<float>((profile.Values[bottom] - profile.Values[top]) / thickness);
      }
      append(k, profile.Position, profile.Depths[top], profile.Values[top], gradient);
      // A boundary of one point spans no segment, and SampleModelVertical could never cross it;
      // the second point gives it an extent.
      if (profiles.size() == 1) {
        append(k, xMax > profile.Position ? xMax : xMin, profile.Depths[top], profile.Values[top], gradient);
      }
    }
  }
}

OneDLayerProfile SampleModelVertical(const TModelRecord& model, double x, bool radarTimeUnit) {
  OneDLayerProfile profile;
  float previous = 0;
  int32_t crossed = 0;
  for (int32_t n = 1; n <= MaxLayers; ++n) {
    const TLayerRecord& layer = model.Layers[n];
    const int32_t count = std::clamp<int32_t>(layer.NumberOfPoints, 0, MaxLayerPoints);
    for (int32_t j = 1; j < count; ++j) {
      const TLayerPoint& a = layer.Points[j];
      const TLayerPoint& b = layer.Points[j + 1];
      // Both ends are inclusive, so at a shared point the left-hand segment wins, and the break
      // below allows one crossing per layer.
      if (!(a.X <= x && x <= b.X)) continue;
      const double span = static_cast<double>(b.X) - a.X;
      // A vertical segment has no span; its first point is taken instead of dividing by zero.
      const double f = span != 0 ? (x - a.X) / span : 0.0;
      const auto z = static_cast<float>(a.Z + f * (static_cast<double>(b.Z) - a.Z));
      const float value = ModelValueToOneDValue(
          static_cast<float>(a.Par[1] + f * (static_cast<double>(b.Par[1]) - a.Par[1])), radarTimeUnit);
      ++crossed;
      // The first boundary's own depth is discarded in favour of 0. Boundaries at depths 1 and 5
      // with converted values 0.1 and 0.08 give the points (0, 0.1), (5, 0.1), (5, 0.08).
      if (crossed == 1) {
        profile.Depths.push_back(0);
        profile.Values.push_back(value);
      } else {
        profile.Depths.push_back(z);
        profile.Values.push_back(previous);
        profile.Depths.push_back(z);
        profile.Values.push_back(value);
      }
      previous = value;
      break;
    }
  }
  return profile;
}

}  // namespace modelling
