#pragma once
// The layer boundaries as the rasteriser meets them in one raster column: the depth of every
// layer record at the column's x, sorted from the top, and the physical parameters a boundary
// carries at that x (interpolated between its points, checked against the model type).
#include <array>
#include <cstdint>

#include "modelling/ModelRecord.h"

namespace modelling {

// The depth of a boundary that does not reach a column.
inline constexpr float UnreachedBoundaryDepth = 9999999.0F;
// Layer records 0..500 take part; record 0 has no points as a rule.
inline constexpr int32_t BoundaryRecordCount = MaxLayers + 1;

// Depths and their records, position 0 the shallowest after sorting.
struct BoundaryList {
  std::array<float, BoundaryRecordCount> Depth{};
  std::array<int16_t, BoundaryRecordCount> Record{};
};

// The depth of every layer record r = 0..500 at x, sorted (SortBoundaryDepths). A record reaches
// x when it has a point at or left of x and one at or right of x (the nearest on each side, the
// lower point number among equal distances); between them the depth is interpolated with the
// part t of the segment, where t is at least 1/10,000 (and 1/10,000 on segments at most 0.001
// long). Other records, and depths that are no number, get UnreachedBoundaryDepth.
void ComputeBoundaryDepthsAtX(const TModelRecord& model, double x, BoundaryList& list);

// Sorts by depth with the permutation of the exchange passes "for i, for j > i: swap when
// depth[i] > depth[j]", ties included (which record of two at the same depth comes first decides
// a node's layer), without their 125,000 comparisons: each pass moves the chain of strictly
// smaller values that it would meet, found through a minimum tree.
void SortBoundaryDepths(BoundaryList& list);

// Warnings a rasterisation collects and shows once after the call.
struct RasterParameterWarnings {
  bool DefaultsAssumed = false;  // parameter 1 of some boundary was undefined
  bool SigmaCapped = false;      // an electromagnetic conductivity of 100 S/m or more
  void Merge(const RasterParameterWarnings& other) {
    DefaultsAssumed = DefaultsAssumed || other.DefaultsAssumed;
    SigmaCapped = SigmaCapped || other.SigmaCapped;
  }
};

// A parameter value read from a boundary point: for the electromagnetic types (below 5) a
// conductivity (j = 3) of 100 or more becomes 99.9999; a value below 1e-8 counts as undefined and
// becomes the default of the type (electromagnetic 1, 1, 0; radar velocity 0.1, 0, 0; seismic
// 1000, 500, 1), then 0 with `zeroDefaults` (the network ray tracer's velocities).
void CheckRasterParameterValue(int32_t j, float& value, int32_t modelType, bool zeroDefaults,
                               RasterParameterWarnings& warnings);

// Parameter j (1..3) and its vertical gradient of boundary `layer` at x: the value of the only
// neighbour point beyond the ends, else interpolated between the two neighbours with the same
// floor of t as the depths (a boundary without points reads point 1 for both). Values are
// checked, gradients not.
void InterpolateBoundaryParameter(const TLayerRecord& layer, int32_t j, double x, int32_t modelType, bool zeroDefaults,
                                  RasterParameterWarnings& warnings, float& value, float& gradient);

}  // namespace modelling
