#pragma once
// Finding points and boundaries of the layer model near a position, the depth of a boundary at
// a distance, and the choice of the actual layer (ActLayer) by position or as the last layer.
#include <cstdint>

#include "modelling/ModelRecord.h"

namespace modelling {

// The point of `layer` nearest to (x, z) in model units, the first of equally near ones; 0 for
// a layer number <= 0 or an empty layer.
int32_t FindNearestLayerPoint(const TModelRecord& model, float x, float z, int32_t layer);

// The point with the largest X <= x, or the smallest X > x; the first of equal candidates; 0
// when there is none (the points need not be sorted).
int32_t FindLayerPointLeftOf(const TModelRecord& model, float x, int32_t layer);
int32_t FindLayerPointRightOf(const TModelRecord& model, float x, int32_t layer);

// depth := the depth of the boundary of `layer` at x, interpolated between the nearest points
// on both sides (the later of equally near ones), that of the outermost point beyond the ends.
// Unchanged for a layer number <= 0 or an empty layer.
void InterpolateLayerDepth(const TModelRecord& model, float x, float& depth, int32_t layer);

// |(|PA| + |PB|) - |AB||, 0 on the segment AB and growing away from it; 1e20 for a segment of
// length 0.
float CalcSegmentDistance(float px, float pz, float ax, float az, float bx, float bz);

// ActLayer := the layer (startLayer..500, 2 to 250 points) whose boundary passes nearest to
// (x, z), the first on a tie; measured in pixels when useScales is set and both scales (model
// units per pixel) are positive. Unchanged when no layer qualifies.
void SelectNearestLayerBoundary(const TModelRecord& model, float x, float z, float xScale, float zScale,
                                bool useScales, int32_t startLayer);

// ActLayer := the highest layer that has points; unchanged when every layer is empty.
void SetActLayerToLastLayer(const TModelRecord& model);

}  // namespace modelling
