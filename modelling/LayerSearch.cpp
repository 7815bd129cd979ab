#include "modelling/LayerSearch.h"

#include <algorithm>
#include <cmath>

#include "modelling/LayerPoints.h"
#include "modelling/ModellingState.h"

namespace modelling {
namespace {

constexpr float FarAway = 1e20F;

// The layer record of number `layer` when it exists and has points.
const TLayerRecord* LayerWithPoints(const TModelRecord& model, int32_t layer) {
  if (layer <= 0 || layer > MaxLayers || PointCount(model.Layers[layer]) == 0) return nullptr;
  return &model.Layers[layer];
}

// A length of the segment measure: differences and squares rounded to single.
float SingleLength(double dx, double dz) {
  const auto sx = static_cast<float>(std::fabs(dx));
  const auto sz = static_cast<float>(std::fabs(dz));
  const auto qx = static_cast<float>(static_cast<double>(sx) * sx);
  const auto qz = static_cast<float>(static_cast<double>(sz) * sz);
  return static_cast<float>(std::sqrt(static_cast<double>(qx) + qz));
}

}  // namespace

int32_t FindNearestLayerPoint(const TModelRecord& model, float x, float z, int32_t layer) {
  const TLayerRecord* record = LayerWithPoints(model, layer);
  if (record == nullptr) return 0;
  int32_t nearest = 0;
  double best = FarAway;
  for (int32_t i = 1; i <= PointCount(*record); ++i) {
    const auto dx = static_cast<float>(static_cast<double>(record->Points[i].X) - x);
    const auto dz = static_cast<float>(static_cast<double>(record->Points[i].Z) - z);
    const double distance = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dz) * dz);
    if (distance < best) best = distance, nearest = i;
  }
  return nearest;
}

int32_t FindLayerPointLeftOf(const TModelRecord& model, float x, int32_t layer) {
  const TLayerRecord* record = LayerWithPoints(model, layer);
  if (record == nullptr) return 0;
  int32_t found = 0;
  double best = 0;
  for (int32_t i = 1; i <= PointCount(*record); ++i) {
    const double difference = static_cast<double>(record->Points[i].X) - x;
    if (difference <= 0 && (found == 0 || std::fabs(difference) < best)) best = std::fabs(difference), found = i;
  }
  return found;
}

int32_t FindLayerPointRightOf(const TModelRecord& model, float x, int32_t layer) {
  const TLayerRecord* record = LayerWithPoints(model, layer);
  if (record == nullptr) return 0;
  int32_t found = 0;
  double best = 0;
  for (int32_t i = 1; i <= PointCount(*record); ++i) {
    const double difference = static_cast<double>(record->Points[i].X) - x;
    if (difference > 0 && (found == 0 || difference < best)) best = difference, found = i;
  }
  return found;
}

void InterpolateLayerDepth(const TModelRecord& model, float x, float& depth, int32_t layer) {
  const TLayerRecord* record = LayerWithPoints(model, layer);
  if (record == nullptr) return;
  int32_t c = 0, d = 0;  // nearest point at or left of x, at or right of x
  double bestC = 0, bestD = 0;
  for (int32_t i = 1; i <= PointCount(*record); ++i) {
    const double difference = static_cast<double>(x) - record->Points[i].X;
    if (difference >= 0 && (c == 0 || std::fabs(difference) <= bestC)) bestC = std::fabs(difference), c = i;
    if (difference <= 0 && (d == 0 || std::fabs(difference) <= bestD)) bestD = std::fabs(difference), d = i;
  }
  const TLayerPoint* pc = c > 0 ? &record->Points[c] : nullptr;
  const TLayerPoint* pd = d > 0 ? &record->Points[d] : nullptr;
  if (pc == nullptr) {
    depth = pd->Z;
  } else if (pd == nullptr || c == d) {
    depth = pc->Z;
  } else {
    // c and d differ only when they lie on both sides of x, so the span is positive.
    const double span = std::fabs(static_cast<double>(pc->X) - pd->X);
    depth = static_cast<float>(pc->Z + (static_cast<double>(x) - pc->X) / span * (static_cast<double>(pd->Z) - pc->Z));
  }
}

float CalcSegmentDistance(float px, float pz, float ax, float az, float bx, float bz) {
  const float ab = SingleLength(static_cast<double>(bx) - ax, static_cast<double>(bz) - az);
  if (ab == 0) return FarAway;
  const float pa = SingleLength(static_cast<double>(ax) - px, static_cast<double>(az) - pz);
  const float pb = SingleLength(static_cast<double>(bx) - px, static_cast<double>(bz) - pz);
  return static_cast<float>(std::fabs(static_cast<double>(pa) + pb - ab));
}

void SelectNearestLayerBoundary(const TModelRecord& model, float x, float z, float xScale, float zScale,
                                bool useScales, int32_t startLayer) {
  const bool scaled = useScales && xScale > 0 && zScale > 0;
  const auto sx = [&](float v) { return scaled ? v / xScale : v; };
  const auto sz = [&](float v) { return scaled ? v / zScale : v; };
  float best = FarAway;
  for (int32_t l = std::max(startLayer, 0); l <= MaxLayers; ++l) {
    const TLayerRecord& layer = model.Layers[l];
    const int32_t count = PointCount(layer);
    if (count < 2) continue;
    for (int32_t i = 1; i < count; ++i) {
      const TLayerPoint& a = layer.Points[i];
      const TLayerPoint& b = layer.Points[i + 1];
      const float measure = CalcSegmentDistance(sx(x), sz(z), sx(a.X), sz(a.Z), sx(b.X), sz(b.Z));
      if (measure < best) best = measure, ActLayer = l;
    }
  }
}

void SetActLayerToLastLayer(const TModelRecord& model) {
  for (int32_t l = MaxLayers; l >= 1; --l) {
    if (PointCount(model.Layers[l]) > 0) {
      ActLayer = l;
      return;
    }
  }
}

}  // namespace modelling
