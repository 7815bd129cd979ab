#pragma once
// The layer model and 1D velocity models: a 1D model describes layers by pairs of points (point
// 2k - 1 the top of layer k, point 2k its bottom); the model window builds a layer model from
// several 1D models and cuts 1D step profiles out of the layer model along verticals.
#include <cstdint>
#include <vector>

#include "modelling/ModelRecord.h"

namespace modelling {

// Speed of light in m/ns, by which radar velocities and permittivities are converted here.
inline constexpr double OneDLightVelocity = 0.3;

// A 1D value of a radar time unit ("ns", "ps") with 0 < v < 1 is a velocity: (0.3 / v)^2.
float OneDValueToModelValue(float value, bool radarTimeUnit);
// A model value p >= 1 of a radar time unit is a permittivity: the velocity 0.3 / sqrt(p).
float ModelValueToOneDValue(float value, bool radarTimeUnit);

// One 1D model: its position and points 1..Count (index 0 unused), values already model
// values.
struct OneDLayerProfile {
  float Position = 0;
  std::vector<float> Depths{0.0F};
  std::vector<float> Values{0.0F};
  int32_t Count() const { return static_cast<int32_t>(Depths.size()) - 1; }
};

// Layers that every profile has a top of: m div 2 + m mod 2 of the smallest point count m.
// `differ` is set when a profile's count differs from that of the one before it.
int32_t CommonOneDLayerCount(const std::vector<OneDLayerProfile>& profiles, bool& differ);

// Appends to layers 1..layerCount of `model` one point per profile, in the profiles' order: X
// the position, Z and Par[1] of the layer's top, Grad[1] the layer's gradient (0 without its
// bottom or thickness). With one profile a second point of the same values stands at xMax
// when that lies right of the position, else at xMin (the shown range's edges). The model is
// expected cleared.
void AppendOneDLayers(TModelRecord& model, const std::vector<OneDLayerProfile>& profiles, int32_t layerCount,
                      float xMin, float xMax);

// The step profile of the vertical at x through layers 1..500: the first crossed boundary gives
// point 1 at depth 0 with its value, every further boundary two points at its depth, the value
// above and its own; values by ModelValueToOneDValue. Empty when no boundary is crossed.
OneDLayerProfile SampleModelVertical(const TModelRecord& model, double x, bool radarTimeUnit);

}  // namespace modelling
