/*
 * Reshapes layer boundaries in place: shifts them by the topography in layer 1, adds random
 * points, replaces a boundary by a fitted polynomial, or extends the boundaries at both ends.
 * Points are counted from 1, and a layer holds at most MaxLayerPoints of them. Several steps
 * append new points behind the old ones, so the order by x is lost until SortLayerPoints runs. The
 * topography shift and the extrapolation do that sorting themselves, while InsertTopographyPoints
 * and InsertRandomLayerPoints leave it to their caller.
 */
#include "modelling/BoundaryShaping.h"

#include <cmath>
#include <vector>

#include "modelling/LayerPoints.h"
#include "modelling/LayerSearch.h"
#include "modelling/PolynomialFit.h"
#include "platform/Prompter.h"
#include "shell/numeric/RandomNumbers.h"

namespace modelling {
namespace {

constexpr char FullLayerMessage[] = "max.number of 250 layerpoints reached";

// Depth of the straight line through (x1, z1) and (x2, z2) at x; z1 for a vertical segment.
double DepthOnSegment(double x1, double z1, double x2, double z2, double x) {
  if (x1 == x2) return z1;
  // An x outside the segment continues the line, which the topography shift and the linear
  // extrapolation rely on: (10, 5) and (20, 7) give depth 3 at x = 0.
  return z1 + (z2 - z1) * (x - x1) / (x2 - x1);
}

// The topography depth that shifts point `index` of a layer with `count` points: from the
// topography segment holding its x, or, for the layer's last point held by none, from the
// continuation of the last segment. None for every other point outside the topography.
bool TopographyShiftDepth(const TLayerRecord& topography, int32_t topographyCount, float x, bool lastPoint,
                          double& depth) {
  for (int32_t j = 1; j < topographyCount; ++j) {
    const TLayerPoint& a = topography.Points[j];
    const TLayerPoint& b = topography.Points[j + 1];
    // Half open, so an x shared by two segments belongs to the right one alone, and a vertical
    // segment holds no x.
    if (a.X <= x && x < b.X) {
      depth = DepthOnSegment(a.X, a.Z, b.X, b.Z, x);
      return true;
    }
  }
  if (!lastPoint) return false;
  // Needs at least two topography points, which AddTopographyToLayers checks before calling.
  const TLayerPoint& a = topography.Points[topographyCount - 1];
  const TLayerPoint& b = topography.Points[topographyCount];
  depth = DepthOnSegment(a.X, a.Z, b.X, b.Z, x);
  return true;
}

// Point 1 becomes a copy of itself at (x, z), the old points move up by one.
void PrependLayerPoint(TLayerRecord& layer, float x, float z) {
  const int32_t count = PointCount(layer);
  // Runs from the top down, as an upward copy would overwrite points not yet moved. The caller
  // must make sure that one slot is free. Point 1 keeps its Par and Grad, so the new end inherits
  // the old end's parameters.
  for (int32_t i = count; i >= 1; --i) layer.Points[i + 1] = layer.Points[i];
  layer.Points[1].X = x;
  layer.Points[1].Z = z;
  layer.NumberOfPoints = static_cast<int16_t>(count + 1);
}

double ExtrapolationSquare(double value) { return value * value; }

}  // namespace

void AddTopographyToLayers(TModelRecord& model, int32_t sign) {
  if (model.Topography == 0) return;
  // The first sort gives the insertion ascending segments to search. The second puts the appended
  // points in place, so that i == count below really is the layer's right end.
  SortLayerPoints(model, 1, 1);
  InsertTopographyPoints(model);
  SortLayerPoints(model, 1, 1);
  const TLayerRecord& topography = model.Layers[1];
  const int32_t topographyCount = PointCount(topography);
  if (topographyCount < 2) return;
  const float zMin = model.ZMin;
  const float zMax = model.ZMax;
  for (int32_t l = 2; l <= MaxLayers; ++l) {
    TLayerRecord& layer = model.Layers[l];
    const int32_t count = PointCount(layer);
    for (int32_t i = 1; i <= count; ++i) {
      TLayerPoint& point = layer.Points[i];
      double depth = 0;
      if (!TopographyShiftDepth(topography, topographyCount, point.X, i == count, depth)) continue;
      // With a topography depth of 2, a point at depth 5 moves to 7 for sign 1 and to 3 for sign
      // -1, then is held within the model's depth range.
      float z = static_cast<float>(point.Z + sign * depth);
      if (zMin > z) {
        z = zMin;
      } else if (z > zMax) {
        z = zMax;
      }
      point.Z = z;
    }
  }
}

void InsertTopographyPoints(TModelRecord& model) {
  const TLayerRecord& topography = model.Layers[1];
  const int32_t topographyCount = PointCount(topography);
  if (topographyCount == 0) return;
  for (int32_t l = 2; l <= MaxLayers; ++l) {
    TLayerRecord& layer = model.Layers[l];
    const int32_t startCount = PointCount(layer);
    if (startCount == 0) continue;
    // Both ends are taken before the loop, because after the first insertion the last slot holds
    // an appended point and no longer the right end.
    const float firstX = layer.Points[1].X;
    const float lastX = layer.Points[startCount].X;
    for (int32_t t = 1; t <= topographyCount; ++t) {
      const float x = topography.Points[t].X;
      const int32_t count = PointCount(layer);
      if (!(firstX < x && x < lastX) || count >= MaxLayerPoints) continue;
      int32_t k = 0;
      for (int32_t i = 1; i < count; ++i)
        if (layer.Points[i].X < x && x < layer.Points[i + 1].X) k = i;
      if (k == 0) continue;
      const TLayerPoint& left = layer.Points[k];
      const TLayerPoint& right = layer.Points[k + 1];
      const float depth = static_cast<float>(DepthOnSegment(left.X, left.Z, right.X, right.Z, x));
      // Searched before the count is raised, while the new slot is not yet part of the layer.
      const int32_t nearest = FindNearestLayerPoint(model, x, depth, l);
      TLayerPoint& added = layer.Points[count + 1];
      added.X = x;
      added.Z = depth;
      added.Par = layer.Points[nearest].Par;
      added.Grad = layer.Points[nearest].Grad;
      layer.NumberOfPoints = static_cast<int16_t>(count + 1);
    }
  }
}

void InsertRandomLayerPoints(TLayerRecord& layer, float amplitude, float dx) {
  shell::Randomize();
  // Both variables are handed to every GaussianRandom call and carry its state between points, so
  // they must outlive the loops.
  float spare = 0;
  int32_t haveSpare = 0;
  // The count at the start bounds the outer loop: it visits the original segments and not the
  // points appended meanwhile.
  const int32_t startCount = PointCount(layer);
  if (startCount < 2 || !(dx > 0)) return;
  for (int32_t i = 1; i < startCount; ++i) {
    const TLayerPoint from = layer.Points[i];
    const TLayerPoint& to = layer.Points[i + 1];
    // The number of points strictly inside the segment: from x = 0 to 10 with dx = 2 there are 5
    // steps and so 4 points, at 2, 4, 6 and 8.
    const int32_t m = static_cast<int32_t>(std::nearbyint((to.X - from.X) / static_cast<double>(dx))) - 1;
    if (m < 1) return;
    const double dz = (to.Z - from.Z) / static_cast<double>(m);
    double dPar[4] = {};
    double dGrad[4] = {};
    for (int k = 1; k <= 3; ++k) {
      dPar[k] = (to.Par[k] - from.Par[k]) / static_cast<double>(m);
      dGrad[k] = (to.Grad[k] - from.Grad[k]) / static_cast<double>(m);
    }
    for (int32_t g = 1; g <= m; ++g) {
      const float r = shell::GaussianRandom(spare, haveSpare) * amplitude;
      const int32_t count = PointCount(layer);
      // Points added before the layer became full stay in it.
      if (count >= MaxLayerPoints) {
        platform::ShowError(FullLayerMessage);
        return;
      }
      TLayerPoint point = from;
      point.X = static_cast<float>(from.X + g * static_cast<double>(dx));
      point.Z = static_cast<float>(from.Z + r + g * dz);
      for (int k = 1; k <= 3; ++k) {
        point.Par[k] = static_cast<float>(from.Par[k] + g * dPar[k]);
        point.Grad[k] = static_cast<float>(from.Grad[k] + g * dGrad[k]);
      }
      layer.Points[count + 1] = point;
      layer.NumberOfPoints = static_cast<int16_t>(count + 1);
    }
  }
}

void FitPolynomialLayerBoundary(TModelRecord& model, int32_t layerNumber, float order, float n) {
  if (layerNumber < 1 || layerNumber > MaxLayers) return;
  const TLayerRecord& layer = model.Layers[layerNumber];
  const int32_t count = PointCount(layer);
  // The negated comparisons also refuse values that are not numbers.
  if (count < 2 || !(order > 0) || !(n > 0)) return;
  const int32_t degree = static_cast<int32_t>(std::nearbyint(static_cast<double>(order)));
  // Capped at 249 intervals, as their 250 points fill a layer. An n such as 0.4 rounds to 0
  // intervals and ends in the error message below.
  const int32_t intervals =
      static_cast<int32_t>(std::min(std::nearbyint(static_cast<double>(n)), double{MaxLayerPoints - 1}));
  std::vector<double> xs;
  std::vector<double> zs;
  for (int32_t i = 1; i <= count; ++i) {
    xs.push_back(layer.Points[i].X);
    zs.push_back(layer.Points[i].Z);
  }
  const std::optional<FittedPolynomial> polynomial = FitLeastSquaresPolynomial(xs, zs, degree);
  if (!polynomial || intervals < 1) {
    platform::ShowError("polynomial could not constructed - maybe the order is too high");
    return;
  }
  // The result is built in a copy because the search for the nearest point and its parameters
  // still need the old boundary in the model. Point 1 keeps its parameters through this copy.
  TLayerRecord fitted = layer;
  const float firstX = layer.Points[1].X;
  // The layer must be sorted, since its first and last points give the range. From x = 0 to 10
  // with 4 intervals, dx is 2.5 and the points lie at 0, 2.5, 5, 7.5 and 10.
  const double dx = (static_cast<double>(layer.Points[count].X) - firstX) / intervals;
  fitted.Points[1].X = firstX;
  fitted.Points[1].Z = static_cast<float>((*polynomial)(firstX));
  for (int32_t b = 1; b <= intervals; ++b) {
    TLayerPoint& point = fitted.Points[b + 1];
    point.X = static_cast<float>(firstX + b * dx);
    point.Z = static_cast<float>((*polynomial)(point.X));
    const int32_t nearest = FindNearestLayerPoint(model, point.X, point.Z, layerNumber);
    point.Par = layer.Points[nearest].Par;
    point.Grad = layer.Points[nearest].Grad;
  }
  // Clears what the copy still holds of a longer old boundary.
  for (int32_t i = intervals + 2; i <= MaxLayerPoints; ++i) ClearLayerPoint(fitted.Points[i]);
  fitted.NumberOfPoints = static_cast<int16_t>(intervals + 1);
  model.Layers[layerNumber] = fitted;
}

void ExtrapolateLayerBoundaries(TModelRecord& model, bool extrapolate, bool horizontal, bool linear,
                                const ExtrapolationFrame& frame) {
  // ExtrapolateLayerEnds works on point 1 alone. Ascending order makes that the left end and
  // descending order the right end, so each sort must match the direction passed after it. The
  // last sort restores ascending order before double points are removed, which also happens when
  // extrapolate is false.
  SortLayerPoints(model, 1, 1);
  if (extrapolate) ExtrapolateLayerEnds(model, horizontal, linear, +1, frame);
  SortLayerPoints(model, 1, -1);
  if (extrapolate) ExtrapolateLayerEnds(model, horizontal, linear, -1, frame);
  SortLayerPoints(model, 1, 1);
  RemoveDoubleLayerPoints(model);
}

void ExtrapolateLayerEnds(TModelRecord& model, bool horizontal, bool linear, int32_t direction,
                          const ExtrapolationFrame& frame) {
  // All four scales are divisors in the distances below.
  if (frame.ZoomXPerPixel == 0 || frame.ZoomZPerPixel == 0 || frame.ModelXPerPixel == 0 ||
      frame.ModelZPerPixel == 0)
    return;
  for (int32_t l = 1; l <= MaxLayers; ++l) {
    TLayerRecord& layer = model.Layers[l];
    const int32_t count = PointCount(layer);
    if (count < 1 || count >= MaxLayerPoints) continue;
    const float x1 = layer.Points[1].X;
    const float z1 = layer.Points[1].Z;

    double nearest = 1e20;
    float targetX = 0;
    float targetZ = 0;
    // On equal distances the first candidate stays, so points of other layers win over the frame's
    // edges.
    const auto consider = [&](double distance, float x, float z) {
      if (distance < nearest) {
        nearest = distance;
        targetX = x;
        targetZ = z;
      }
    };
    // Layers are extended in turn, so a point just added to layer 1 is already a candidate for
    // layer 2.
    for (int32_t other = 1; other <= MaxLayers; ++other) {
      if (other == l) continue;
      const TLayerRecord& otherLayer = model.Layers[other];
      for (int32_t i = 1, n = PointCount(otherLayer); i <= n; ++i) {
        const float x = otherLayer.Points[i].X;
        const float z = otherLayer.Points[i].Z;
        if (x == 0 && z == 0) continue;
        // Distances are compared in pixels, since x and z have different units. An offset of 3
        // pixels in x and 4 in z counts as 5.
        consider(std::sqrt(ExtrapolationSquare((x1 - x) / static_cast<double>(frame.ZoomXPerPixel)) +
                           ExtrapolationSquare((z1 - z) / static_cast<double>(frame.ZoomZPerPixel))),
                 x, z);
      }
    }
    // The candidate on each edge is the end moved straight onto it: the side edges keep its depth,
    // the upper and lower ones its x.
    consider(std::fabs(x1 - frame.XMin) / static_cast<double>(frame.ModelXPerPixel), frame.XMin, z1);
    consider(std::fabs(x1 - frame.XMax) / static_cast<double>(frame.ModelXPerPixel), frame.XMax, z1);
    consider(std::fabs(z1 - frame.ZMin) / static_cast<double>(frame.ModelZPerPixel), x1, frame.ZMin);
    consider(std::fabs(z1 - frame.ZMax) / static_cast<double>(frame.ModelZPerPixel), x1, frame.ZMax);
    const bool targetIsEnd = targetX == x1 && targetZ == z1;

    if (horizontal || linear) {
      // An end that already meets another layer's point or the frame stays as it is, except in
      // layer 1, which is still carried to the side edge. If it lies there already, the doubled
      // point is removed by ExtrapolateLayerBoundaries.
      if (targetIsEnd && l != 1) continue;
      const float x = direction == 1 ? frame.XMin : frame.XMax;
      double z = z1;
      // Linear takes precedence when both options are set; a layer with a single point has no
      // slope and is extended horizontally.
      if (linear && count >= 2) z = DepthOnSegment(x1, z1, layer.Points[2].X, layer.Points[2].Z, x);
      PrependLayerPoint(layer, x, static_cast<float>(z));
    } else if (!targetIsEnd) {
      PrependLayerPoint(layer, targetX, targetZ);
    }
  }
}

}  // namespace modelling
