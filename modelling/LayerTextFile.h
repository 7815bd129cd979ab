#pragma once
// One layer boundary of the model as text, for exchange with survey data, spreadsheets and other
// programs: the model table window's "import (x,z)" reads x-z or x-y-z lines into the actual
// layer, its "export (x,z)" writes the actual layer as model x-z data or as top xyz data.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "modelling/ModelRecord.h"

namespace modelling {

// The open dialog's filters 1 "ascii xz" and 2 "ascii xyz".
enum class LayerTextLayout { XZ = 1, XYZ = 2 };
// The save dialog's filters 1 "model x-z data" and 2 "top xyz data".
enum class LayerExportLayout { ModelXZ = 1, TopXYZ = 2 };

// A point read from a layer text: its model x and depth, and Par[1], Grad[1], Par[2], Grad[2],
// Par[3], Grad[3] as the line held them (0 for those it did not hold).
struct LayerTextPoint {
  float X = 0;
  float Z = 0;
  std::array<float, 6> Slots{};
};

// The points of a layer text, values separated by blanks, tabs, commas or semicolons with a
// decimal point. Of N lines every k-th is read, k = (N - 1) div 250 + 1, and at most 250 points
// are taken. A line whose x (x-z) or y (x-y-z) or z is no number is skipped; the parameters end
// at the first value that is none. In x-y-z text the model x is `modelXMin` at the first point
// taken and grows by the map distance from line to line after it, taken or not. With
// `altitudeReference` the z column is an altitude: the depth is the reference less the value.
std::vector<LayerTextPoint> ReadLayerTextPoints(std::string_view text, LayerTextLayout layout, float modelXMin,
                                                std::optional<float> altitudeReference);

// Layer `layer` of `model` becomes the points, each from `defaults` with its x and depth. A
// point whose Par[1] was read takes the values read that are not 0; the others take the
// parameters of layer 1's old neighbours in `before` (the model as it was) weighted by
// distance, or in another layer those of its old nearest point. The model's bounds widen to
// hold the points. True when a point of layer 1 took its neighbours' parameters: the layer has
// become the topography.
bool ImportLayerPoints(TModelRecord& model, const TModelRecord& before, int32_t layer,
                       std::span<const LayerTextPoint> points, const TLayerPoint& defaults);

// The export of `layer`: a line ending in CR LF for each point, its values with `decimals`
// decimals right-aligned in fields of `places` characters. Model x-z data: X, depth, Par[1],
// Grad[1], Par[2], Grad[2], Par[3], Grad[3], the depth as the altitude reference less Z when
// `altitudeReference` is given; top xyz data: X, the model's YCoord and the reference less Z.
std::string LayerTextLines(const TModelRecord& model, int32_t layer, LayerExportLayout layout, int places,
                           int decimals, std::optional<float> altitudeReference);

}  // namespace modelling
