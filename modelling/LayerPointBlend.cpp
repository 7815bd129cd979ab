#include "modelling/LayerPointBlend.h"

#include <cmath>

#include "modelling/LayerSearch.h"

namespace modelling {

void BlendNeighbourParameters(const TModelRecord& before, int32_t layer, TLayerPoint& point) {
  const float x = point.X;
  const int32_t left = FindLayerPointLeftOf(before, x, layer);
  const int32_t right = FindLayerPointRightOf(before, x, layer);
  if (left == 0 && right == 0) return;
  const TLayerRecord& record = before.Layers[layer];
  const auto copyFrom = [&point](const TLayerPoint& from) {
    for (int32_t p = 1; p <= 3; ++p) {
      point.Par[p] = from.Par[p];
      point.Grad[p] = from.Grad[p];
    }
  };
  if (left == 0 || right == 0) {
    copyFrom(record.Points[left != 0 ? left : right]);
    return;
  }
  const TLayerPoint& l = record.Points[left];
  const TLayerPoint& r = record.Points[right];
  const double toLeft = std::fabs(double{x} - l.X);
  const double toRight = std::fabs(double{x} - r.X);
  const double span = toLeft + toRight;
  if (span <= 0) return;
  const double leftWeight = toRight / span;
  const double rightWeight = toLeft / span;
  for (int32_t p = 1; p <= 3; ++p) {
    point.Par[p] = static_cast<float>(leftWeight * l.Par[p] + rightWeight * r.Par[p]);
    point.Grad[p] = static_cast<float>(leftWeight * l.Grad[p] + rightWeight * r.Grad[p]);
  }
}

}  // namespace modelling
