#include "modelling/LayerPoints.h"

#include <algorithm>
#include <utility>

namespace modelling {

int32_t PointCount(const TLayerRecord& layer) {
  return std::clamp<int32_t>(layer.NumberOfPoints, 0, MaxLayerPoints);
}

void ClearLayerPoint(TLayerPoint& point) { point = {}; }

void ClearLayerRecord(TLayerRecord& layer) { layer = {}; }

void DeleteLayerPoint(TLayerRecord& layer, int32_t index) {
  const int32_t count = PointCount(layer);
  if (index < 1 || index > count) return;
  for (int32_t k = index; k < count; ++k) layer.Points[k] = layer.Points[k + 1];
  ClearLayerPoint(layer.Points[count]);
  layer.NumberOfPoints = static_cast<int16_t>(count - 1);
}

void SortLayerPoints(TModelRecord& model, int32_t startLayer, int32_t direction) {
  if (direction != 1 && direction != -1) return;
  for (int32_t l = std::max(startLayer, 0); l <= MaxLayers; ++l) {
    TLayerRecord& layer = model.Layers[l];
    const int32_t count = PointCount(layer);
    for (int32_t i = 1; i <= count; ++i) {
      for (int32_t e = i + 1; e <= count; ++e) {
        TLayerPoint& a = layer.Points[i];
        TLayerPoint& b = layer.Points[e];
        bool swap;
        if (direction == 1) {
          swap = a.X > b.X;
        } else {
          const bool unsetKept = l != 1 && a.X == 0.0F && a.Z == 0.0F;
          swap = !unsetKept && b.X > a.X;
        }
        if (swap) std::swap(a, b);
      }
    }
  }
}

void RemoveDoubleLayerPoints(TModelRecord& model) {
  SortLayerPoints(model, 1, 1);
  for (int32_t l = 1; l <= MaxLayers; ++l) {
    TLayerRecord& layer = model.Layers[l];
    int32_t k = 2;
    while (k <= PointCount(layer)) {
      if (layer.Points[k - 1].X == layer.Points[k].X) {
        DeleteLayerPoint(layer, k);
      } else {
        ++k;
      }
    }
  }
}

void ReduceLayerPoints(TLayerRecord& layer, int32_t n) {
  if (n < 1) return;
  const int32_t count = PointCount(layer);
  const int32_t groups = count / n + (count % n > 0 ? 1 : 0);
  for (int32_t m = 1; m <= groups; ++m) {
    const int32_t first = (m - 1) * n + 1;
    const int32_t last = std::min(m * n, count);
    float x = 0, y = 0, z = 0, par[4] = {}, grad[4] = {};
    for (int32_t j = first; j <= last; ++j) {
      const TLayerPoint& p = layer.Points[j];
      x += p.X, y += p.Y, z += p.Z;
      for (int q = 1; q <= 3; ++q) par[q] += p.Par[q], grad[q] += p.Grad[q];
    }
    const auto members = static_cast<float>(last - first + 1);
    TLayerPoint& target = layer.Points[m];
    target.X = x / members, target.Y = y / members, target.Z = z / members;
    for (int q = 1; q <= 3; ++q) target.Par[q] = par[q] / members, target.Grad[q] = grad[q] / members;
  }
  for (int32_t j = groups + 1; j <= MaxLayerPoints; ++j) ClearLayerPoint(layer.Points[j]);
  layer.NumberOfPoints = static_cast<int16_t>(groups);
}

void SmoothLayerBoundary(TLayerRecord& layer, int32_t n) {
  const int32_t count = PointCount(layer);
  const int32_t half = n / 2;
  for (int32_t i = 1; i <= count; ++i) {
    double sum = 0;
    int32_t members = 0;
    for (int32_t j = std::max(1, i - half); j <= std::min(count, i + half); ++j) {
      sum += layer.Points[j].Z;
      ++members;
    }
    if (members > 0) layer.Points[i].Z = static_cast<float>(sum / members);
  }
}

}  // namespace modelling
