#pragma once
// The mouse edits of the modelling window's model picture on single layers: setting, moving and
// removing a point of the actual layer, removing a whole layer, moving a layer's points, and
// filling a layer with the points of the same layer of further models.
#include <cstdint>
#include <vector>

#include "modelling/ModelRecord.h"

namespace modelling {

// The items of the modelling window's "SetChangeBox".
inline constexpr int32_t SetPointMode = 0;      // "set point"
inline constexpr int32_t ChangePointMode = 1;   // "change p."
inline constexpr int32_t RemovePointMode = 2;   // "remove p. "
inline constexpr int32_t ChooseLayerMode = 3;   // "choose layer "
inline constexpr int32_t EditLayerMode = 4;     // "edit layer"

// By `mode` on layer ActLayer (nothing unless it is 1..500): "set point" appends a copy of
// `defaults` at (x, z), refused with "max.number of 250 layerpoints reached" on a full layer;
// "change p." moves the point nearest to (x, z) there; "remove p. " deletes it; other modes
// change nothing. True when the layer changed.
bool EditActLayerPoint(TModelRecord& model, int32_t mode, float x, float z, const TLayerPoint& defaults);

// Removes layer `layer` (1..500): the layers above it move down by one place and layer 500 is
// cleared, so that no layer is present twice.
void RemoveModelLayer(TModelRecord& model, int32_t layer);

// Adds dx and dz to every point of the layer.
void MoveLayerPoints(TLayerRecord& layer, float dx, float dz);

// Appends the points of layer `layerNumber` of the further models to the same layer of `model`
// ("comb.f.ad."; "repl.by ad." empties the layer first), thinned so that at most the free room
// of 250 points is filled: with s the further points and step = s div (250 - points in use),
// point j of each model is taken when j mod (step + 1) = 0, while the layer has room. Nothing
// happens while the further models have no points there. Null models are skipped.
void TakeLayerFromAdditionalModels(TModelRecord& model, int32_t layerNumber,
                                   const std::vector<const TModelRecord*>& additional, bool replace);

}  // namespace modelling
