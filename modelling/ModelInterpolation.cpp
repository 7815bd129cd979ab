#include "modelling/ModelInterpolation.h"

#include <algorithm>
#include <array>
#include <memory>

#include "modelling/LayerPoints.h"
#include "modelling/ModellingState.h"
#include "shell/state/ShellState.h"

namespace modelling {
namespace {

// The depth, the three parameters and their three gradients of a point.
using PointValues = std::array<float, 7>;

PointValues ValuesOf(const TLayerPoint& point) {
  return {point.Z, point.Par[1], point.Par[2], point.Par[3], point.Grad[1], point.Grad[2], point.Grad[3]};
}

void SetValues(TLayerPoint& point, const PointValues& values) {
  point.Z = values[0];
  for (int i = 1; i <= 3; ++i) {
    point.Par[i] = values[i];
    point.Grad[i] = values[3 + i];
  }
}

// The values of `layer` (count points, at least one) at distance x, linear between the two
// points whose segment holds x (allowing 1e-4 before its start and 1e-5 after its end); those of
// the first point when no segment holds it.
PointValues ValuesAt(const TLayerRecord& layer, int32_t count, float x) {
  for (int32_t k = 1; k < count; ++k) {
    const float x0 = layer.Points[k].X, x1 = layer.Points[k + 1].X;
    if (x < x0 - 1e-4F || x > x1 + 1e-5F) continue;
    const PointValues v0 = ValuesOf(layer.Points[k]);
    if (x1 == x0) return v0;
    const PointValues v1 = ValuesOf(layer.Points[k + 1]);
    const float t = std::clamp((x - x0) / (x1 - x0), 0.0F, 1.0F);
    PointValues values;
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = v0[i] + t * (v1[i] - v0[i]);
    return values;
  }
  return ValuesOf(layer.Points[1]);
}

// Sample j (0-based) of n evenly spaced positions from `first` to `last`.
float Sample(float first, float last, int32_t j, int32_t n) { return first + j * (last - first) / float(n - 1); }

// Layer `out` := the layers of the two cuts resampled and mixed at fraction f.
void InterpolateLayer(TLayerRecord& out, const TLayerRecord& a, const TLayerRecord& b, float f) {
  const int32_t countA = PointCount(a), countB = PointCount(b);
  const float aFirst = a.Points[1].X, aLast = a.Points[countA].X;
  const float bFirst = b.Points[1].X, bLast = b.Points[countB].X;
  const float first = aFirst + f * (bFirst - aFirst);
  const float last = aLast + f * (bLast - aLast);
  constexpr int32_t n = InterpolatedLayerPoints;
  for (int32_t j = 0; j < n; ++j) {
    const PointValues va = ValuesAt(a, countA, Sample(aFirst, aLast, j, n));
    const PointValues vb = ValuesAt(b, countB, Sample(bFirst, bLast, j, n));
    PointValues mixed;
    for (std::size_t i = 0; i < mixed.size(); ++i) mixed[i] = va[i] + f * (vb[i] - va[i]);
    TLayerPoint& point = out.Points[j + 1];
    point.X = Sample(first, last, j, n);
    SetValues(point, mixed);
  }
  out.NumberOfPoints = static_cast<int16_t>(n);
}

// y is at `at` or beyond it as seen from `other`.
bool AtOrBeyond(float y, float at, float other) { return y == at || (y > at && at > other) || (y < at && at < other); }

}  // namespace

void InterpolateModelAtY(TModelRecord& result, const TModelRecord& a, const TModelRecord& b, float y) {
  const float ya = a.YCoord, yb = b.YCoord;
  if (AtOrBeyond(y, ya, yb)) {
    if (&result != &a) result = a;
    return;
  }
  if (AtOrBeyond(y, yb, ya)) {
    if (&result != &b) result = b;
    return;
  }
  const float f = ya == yb ? 0.0F : (y - ya) / (yb - ya);
  auto model = std::make_unique<TModelRecord>(a);
  model->YCoord = y;
  for (int32_t layer = 1; layer <= MaxLayers; ++layer) {
    if (PointCount(a.Layers[layer]) == 0 || PointCount(b.Layers[layer]) == 0) break;
    InterpolateLayer(model->Layers[layer], a.Layers[layer], b.Layers[layer], f);
  }
  result = *model;
  if (!UndoModelData) UndoModelData = std::make_unique<TModelRecord>();
  *UndoModelData = *model;
}

void VelocityToPermittivity(float& value) {
  if (value <= 0) return;
  const float ratio = shell::GlobalSettings.ModellingVacuumVelocity / value;
  value = ratio * ratio;
}

}  // namespace modelling
