#pragma once
// Closed bodies in the layer model: a circle, a rectangle tilted by a slope, a triangle and a
// lens, each stored as two new layer boundaries behind the actual layer that start and end at
// the same two points. The upper boundary carries the body's parameters, the lower one those
// of the medium below it. The model table window's "place object" button and the modelling
// window's object mode place them.
#include <cstdint>
#include <utility>
#include <vector>

#include "modelling/ModelRecord.h"

namespace modelling {

// The items of the modelling window's "LayerTypeBox".
inline constexpr int32_t LayerObject = 0;
inline constexpr int32_t CircleObject = 1;
inline constexpr int32_t RectangleObject = 2;
inline constexpr int32_t TriangleObject = 3;
inline constexpr int32_t LensObject = 4;

// The size of a body as the table window's edits give it: circle radius or length, width, and
// the rectangle's slope in degrees or the number of steps of circle and lens.
struct ModelObjectSize {
  float Length = 0;
  float Width = 0;
  float Slope = 0;
};

using BoundaryPoints = std::vector<std::pair<float, float>>;  // (x, z), z downward

// The upper and lower boundary of a body centred at (cx, cz); none, after its error box, when
// the size is not positive. Circle and lens take their step count from Slope, rounded and kept
// within 10..250.
struct ObjectBoundaries {
  BoundaryPoints Upper;
  BoundaryPoints Lower;
};
bool ObjectBoundaryPoints(int32_t objectType, const ModelObjectSize& size, float cx, float cz,
                          ObjectBoundaries& boundaries);

// Writes the body into layers layer + 1 and layer + 2 of the model; `layer` then names the
// lower boundary. The upper boundary takes the Par, Grad and spare bytes of `inside`, the lower
// those of `below`; PointDefaults, ObjectInsideValues and ObjectBelowValues follow them. The
// table window shows and takes back the upper boundary in between (ModellingHandOver) and shows
// the lower one at the end. Refused with "max. number of layeres reached" from layer 499 on, and
// with the size messages; another object type only refreshes the table. True when placed.
bool PlaceObjectIntoModel(TModelRecord& model, int32_t objectType, const ModelObjectSize& size, float cx, float cz,
                          int32_t& layer, const TLayerPoint& inside, const TLayerPoint& below);

}  // namespace modelling
