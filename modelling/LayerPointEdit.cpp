#include "modelling/LayerPointEdit.h"

#include <string>

#include "modelling/LayerPoints.h"
#include "modelling/LayerSearch.h"
#include "modelling/ModellingState.h"
#include "platform/Prompter.h"

namespace modelling {

bool EditActLayerPoint(TModelRecord& model, int32_t mode, float x, float z, const TLayerPoint& defaults) {
  if (ActLayer < 1 || ActLayer > MaxLayers) return false;
  TLayerRecord& layer = model.Layers[ActLayer];
  const int32_t count = PointCount(layer);
  if (mode == SetPointMode) {
    if (count >= MaxLayerPoints) {
      platform::ShowError("max.number of " + std::to_string(MaxLayerPoints) + " layerpoints reached");
      return false;
    }
    TLayerPoint& point = layer.Points[count + 1];
    point = defaults;
    point.X = x;
    point.Z = z;
    layer.NumberOfPoints = static_cast<int16_t>(count + 1);
    return true;
  }
  if (mode != ChangePointMode && mode != RemovePointMode) return false;
  const int32_t nearest = FindNearestLayerPoint(model, x, z, ActLayer);
  if (nearest == 0) return false;
  if (mode == ChangePointMode) {
    layer.Points[nearest].X = x;
    layer.Points[nearest].Z = z;
  } else {
    DeleteLayerPoint(layer, nearest);
  }
  return true;
}

void RemoveModelLayer(TModelRecord& model, int32_t layer) {
  if (layer < 1 || layer > MaxLayers) return;
  for (int32_t i = layer; i < MaxLayers; ++i) model.Layers[i] = model.Layers[i + 1];
  ClearLayerRecord(model.Layers[MaxLayers]);
}

void MoveLayerPoints(TLayerRecord& layer, float dx, float dz) {
  for (int32_t i = 1, n = PointCount(layer); i <= n; ++i) {
    TLayerPoint& point = layer.Points[i];
    point.X = point.X + dx;
    point.Z = point.Z + dz;
  }
}

void TakeLayerFromAdditionalModels(TModelRecord& model, int32_t layerNumber,
                                   const std::vector<const TModelRecord*>& additional, bool replace) {
  if (layerNumber < 1 || layerNumber > MaxLayers) return;
  int32_t further = 0;
  for (const TModelRecord* other : additional) {
    if (other != nullptr) further += PointCount(other->Layers[layerNumber]);
  }
  if (further <= 0) return;
  TLayerRecord& layer = model.Layers[layerNumber];
  if (replace) {
    for (int32_t i = 1, n = PointCount(layer); i <= n; ++i) ClearLayerPoint(layer.Points[i]);
    layer.NumberOfPoints = 0;
  }
  int32_t count = PointCount(layer);
  if (count >= MaxLayerPoints) return;
  const int32_t step = further / (MaxLayerPoints - count);
  for (const TModelRecord* other : additional) {
    if (other == nullptr) continue;
    const TLayerRecord& source = other->Layers[layerNumber];
    for (int32_t j = 1, n = PointCount(source); j <= n && count < MaxLayerPoints; ++j) {
      if (j % (step + 1) != 0) continue;
      layer.Points[++count] = source.Points[j];
    }
  }
  layer.NumberOfPoints = static_cast<int16_t>(count);
}

}  // namespace modelling
