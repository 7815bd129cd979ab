#pragma once
// The points of one layer boundary: clearing, ordering, removing double positions, deleting,
// thinning and smoothing. Layers are numbered 1..500 and points 1..NumberOfPoints; slots above
// NumberOfPoints are kept zero, so every operation that shortens a layer clears what it frees.
#include <cstdint>

#include "modelling/ModelRecord.h"

namespace modelling {

// The points in use of `layer`, kept within 0..250 whatever the record holds.
int32_t PointCount(const TLayerRecord& layer);

// Every field 0.
void ClearLayerPoint(TLayerPoint& point);
void ClearLayerRecord(TLayerRecord& layer);

// Deletes point `index` (1..PointCount): the later points move down and the freed slot is
// cleared.
void DeleteLayerPoint(TLayerRecord& layer, int32_t index);

// Orders the points of layers startLayer..500 by X: direction 1 ascending, -1 descending, any
// other value nothing. The exchange sort keeps equal positions in the order it produces; in a
// descending sort a point at exactly (0, 0) is not moved from where it stands, except in layer 1.
void SortLayerPoints(TModelRecord& model, int32_t startLayer, int32_t direction);

// Sorts every layer ascending and deletes the later of two points at the same X.
void RemoveDoubleLayerPoints(TModelRecord& model);

// Replaces each group of n (>= 1) consecutive points by their average (X, Y, Z, parameters and
// gradients; the spare bytes of the target point stay): 7 points with n 3 become 3.
void ReduceLayerPoints(TLayerRecord& layer, int32_t n);

// Running mean of the depths over n div 2 neighbours on each side (fewer at the ends), written
// in place so that the smoothed left neighbours enter the following means. Only Z changes.
void SmoothLayerBoundary(TLayerRecord& layer, int32_t n);

}  // namespace modelling
