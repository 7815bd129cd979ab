#include "modelling/LayerModelEdits.h"

#include <array>
#include <cmath>
#include <utility>

#include "modelling/LayerPoints.h"
#include "modelling/ModellingState.h"

namespace modelling {
namespace {

void RefreshModelTable() {
  if (ModellingHandOver.RefreshModelTable) ModellingHandOver.RefreshModelTable();
}

// Moves a coordinate that lies less than 0.001 beyond a bound onto it.
void SnapOntoBounds(PackedFloat& value, float lower, float upper) {
  const float v = value;
  if (lower > v && std::fabs(static_cast<double>(v) - lower) < 0.001) value = lower;
  if (v > upper && std::fabs(static_cast<double>(v) - upper) < 0.001) value = upper;
}

}  // namespace

void SetFirstLayerToModelTop(TModelRecord& model, float xMin, float xMax, float top, bool openTable) {
  if (ModellingControls.TopographyBox) return;
  SortLayerPoints(model, 1, 1);
  TLayerRecord& first = model.Layers[1];
  if (PointCount(first) == 0) {
    first.NumberOfPoints = 2;
    first.Points[1].X = xMin;
    first.Points[2].X = xMax;
  }
  const int32_t count = PointCount(first);
  for (int32_t i = 1; i <= count; ++i) first.Points[i].Z = top;
  first.Points[1].X = xMin;
  first.Points[count].X = xMax;
  if (openTable) {
    if (ModellingHandOver.OpenModelTable) ModellingHandOver.OpenModelTable();
    RefreshModelTable();
  }
}

void RemovePointsOutsideModel(TModelRecord& model, bool& changed, float xMin, float xMax, float zMin, float zMax) {
  changed = false;
  for (int32_t l = 1; l <= MaxLayers; ++l) {
    TLayerRecord& layer = model.Layers[l];
    int32_t i = 1;
    while (i <= PointCount(layer)) {
      TLayerPoint& p = layer.Points[i];
      SnapOntoBounds(p.X, xMin, xMax);
      SnapOntoBounds(p.Z, zMin, zMax);
      if (xMin > p.X || p.X > xMax || zMin > p.Z || p.Z > zMax) {
        DeleteLayerPoint(layer, i);
        changed = true;
      } else {
        ++i;
      }
    }
  }
  CloseLayerGaps(model);
  if (changed) RefreshModelTable();
}

void CloseLayerGaps(TModelRecord& model) {
  // A stable move of the layers with points to the front.
  int32_t next = 1;
  for (int32_t l = 1; l <= MaxLayers; ++l) {
    if (PointCount(model.Layers[l]) == 0) continue;
    if (l != next) model.Layers[next] = model.Layers[l];
    ++next;
  }
  for (int32_t l = next; l <= MaxLayers; ++l) ClearLayerRecord(model.Layers[l]);
}

void SortLayersByMeanDepth(TModelRecord& model) {
  std::array<double, MaxLayers + 1> mean{};
  for (int32_t l = 1; l <= MaxLayers; ++l) {
    const TLayerRecord& layer = model.Layers[l];
    const int32_t count = PointCount(layer);
    double sum = 0;
    for (int32_t i = 1; i <= count; ++i) sum += layer.Points[i].Z;
    mean[l] = count > 0 ? sum / count : 0;
  }
  const int32_t start = model.Topography ? 1 : 2;
  for (int32_t j = start; j < MaxLayers; ++j) {
    for (int32_t k = j + 1; k <= MaxLayers; ++k) {
      if (mean[j] > mean[k] && PointCount(model.Layers[j]) > 0 && PointCount(model.Layers[k]) > 0) {
        std::swap(model.Layers[j], model.Layers[k]);
        std::swap(mean[j], mean[k]);
      }
    }
  }
  RefreshModelTable();
}

}  // namespace modelling
