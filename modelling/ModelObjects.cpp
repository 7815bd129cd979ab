/*
 * Turns a body's size and centre into an upper and a lower chain of points that meet at both ends,
 * and writes the chains into the two layers after the given one. The geometry is computed first
 * and can refuse with a message, so the model and the layer number stay untouched until both
 * chains exist. Between the two writes the table window is refreshed and read back through hooks
 * that take no arguments, so the layer number and the shared default values have to be set before
 * each hook runs.
 */
#include "modelling/ModelObjects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "modelling/LayerPoints.h"
#include "modelling/ModellingState.h"
#include "platform/Prompter.h"

namespace modelling {
namespace {

// The value is clamped while still a double, so a huge slope cannot overflow the cast. 0 gives 10
// steps, 36.4 gives 36 and 300 gives 250.
int32_t ObjectStepCount(float slope) {
  const double rounded = std::nearbyint(static_cast<double>(slope));
  return static_cast<int32_t>(std::clamp(rounded, 10.0, 250.0));
}

// Turns the offset (t, v) by one step angle per pass and returns steps + 1 points. The last offset
// stays in t and v, so a second call goes on where the first one stopped.
BoundaryPoints CircleHalf(float cx, float cz, int32_t steps, float& t, float& v, double cosine, double sine) {
  BoundaryPoints points{{cx + t, cz + v}};
  for (int32_t step = 0; step < steps; ++step) {
    // The new t is held back because the next line still needs the old one.
    const float nextT = static_cast<float>(t * cosine + v * sine);
    v = static_cast<float>(v * cosine - t * sine);
    t = nextT;
    points.emplace_back(cx + t, cz + v);
  }
  return points;
}

void WriteObjectBoundary(TLayerRecord& layer, const BoundaryPoints& points, const TLayerPoint& values) {
  const int32_t count = static_cast<int32_t>(points.size());
  for (int32_t i = 1; i <= count; ++i) {
    // Points count from 1 in the layer but from 0 in the chain. Y survives the copy of the values;
    // X and Z come from the chain.
    TLayerPoint& point = layer.Points[i];
    const float y = point.Y;
    point = values;
    point.X = points[static_cast<std::size_t>(i - 1)].first;
    point.Y = y;
    point.Z = points[static_cast<std::size_t>(i - 1)].second;
  }
  // Clears what a longer boundary stored here before would leave behind the new end.
  for (int32_t i = count + 1; i <= MaxLayerPoints; ++i) ClearLayerPoint(layer.Points[i]);
  layer.NumberOfPoints = static_cast<int16_t>(count);
}

void NotifyModelTable(const std::function<void()>& hook) {
  if (hook) hook();
}

}  // namespace

bool ObjectBoundaryPoints(int32_t objectType, const ModelObjectSize& size, float cx, float cz,
                          ObjectBoundaries& boundaries) {
  const float length = size.Length;
  const float width = size.Width;
  switch (objectType) {
    case CircleObject: {
      if (length <= 0) {
        platform::ShowError("radius <= 0 - please change");
        return false;
      }
      const int32_t steps = ObjectStepCount(size.Slope);
      const double angle = std::numbers::pi / steps;
      const double cosine = std::cos(angle);
      const double sine = std::sin(angle);
      float t = length;
      float v = 0;
      // From (radius, 0) the first call sweeps the half above the centre, as z points down, and
      // ends near (-radius, 0). The second starts there and sweeps back below, so the order of the
      // two calls decides which half is which.
      boundaries.Upper = CircleHalf(cx, cz, steps, t, v, cosine, sine);
      boundaries.Lower = CircleHalf(cx, cz, steps, t, v, cosine, sine);
      return true;
    }
    case RectangleObject: {
      if (length <= 0 || width <= 0) {
        platform::ShowError("length and/or width <= 0 - please change");
        return false;
      }
      const double a = size.Slope * std::numbers::pi / 180.0;
      const double c = std::cos(a);
      const double s = std::sin(a);
      // The tilt shortens x by the cosine and shifts z by the sine, while the width stays
      // vertical. With length 10 and slope 30 the ends lie 4.33 left and right of cx, the left one
      // 2.5 above cz and the right one 2.5 below.
      const auto at = [&](double along, double across, double rise) {
        return std::pair<float, float>(static_cast<float>(cx + along * length * c),
                                       static_cast<float>(cz + across * width + rise * length * s));
      };
      // The corners sit at 0.49 of the length, not 0.5, so x still advances between an end point
      // and its corner.
      boundaries.Upper = {at(-0.5, 0, -0.5), at(-0.49, -0.5, -0.5), at(0.49, -0.5, 0.5), at(0.5, 0, 0.5)};
      boundaries.Lower = {at(-0.5, 0, -0.5), at(-0.49, 0.5, -0.5), at(0.49, 0.5, 0.5), at(0.5, 0, 0.5)};
      return true;
    }
    case TriangleObject: {
      if (length <= 0 || width <= 0) {
        platform::ShowError("length and/or width <= 0 - please change");
        return false;
      }
      const float left = cx - 0.5F * length;
      const float right = cx + 0.5F * length;
      const float apex = cz - 0.5F * width;
      const float base = cz + 0.5F * width;
      // The apex is entered twice, which gives the upper boundary four points like the lower one.
      boundaries.Upper = {{left, cz}, {cx, apex}, {cx, apex}, {right, cz}};
      boundaries.Lower = {{left, cz}, {cx - 0.49F * length, base}, {cx + 0.49F * length, base}, {right, cz}};
      return true;
    }
    case LensObject: {
      // Length is the half axis in x, but width is the full height, so length 10 and width 4 give
      // a lens 20 wide and 4 high.
      const double half = 0.5 * width;
      if (length <= 0 || half <= 0) {
        platform::ShowError("length/width <= 0 - please change");
        return false;
      }
      const int32_t steps = ObjectStepCount(size.Slope);
      const double dx = 2.0 * length / steps;
      boundaries.Upper.clear();
      boundaries.Lower.clear();
      for (int32_t b = 0; b <= steps; ++b) {
        const double x = -static_cast<double>(length) + b * dx;
        const double f = 1 - x * x / (static_cast<double>(length) * length);
        // Rounding can push f just below 0 at the two ends; depth 0 there avoids the root of a
        // negative number and lets the boundaries meet.
        const double d = f > 0 ? std::sqrt(half * half * f) : 0;
        boundaries.Upper.emplace_back(static_cast<float>(cx + x), static_cast<float>(cz - d));
        boundaries.Lower.emplace_back(static_cast<float>(cx + x), static_cast<float>(cz + d));
      }
      return true;
    }
    default:
      return false;
  }
}

bool PlaceObjectIntoModel(TModelRecord& model, int32_t objectType, const ModelObjectSize& size, float cx, float cz,
                          int32_t& layer, const TLayerPoint& inside, const TLayerPoint& below) {
  if (objectType < CircleObject || objectType > LensObject) {
    NotifyModelTable(ModellingHandOver.RefreshModelTable);
    return false;
  }
  // Two more layers are needed, so layer + 2 may at most equal MaxLayers.
  if (layer >= MaxLayers - 1) {
    platform::ShowError("max. number of layeres reached");
    return false;
  }
  ObjectBoundaries boundaries;
  if (!ObjectBoundaryPoints(objectType, size, cx, cz, boundaries)) return false;
  // A negative layer counts as 0, which puts the body into layers 1 and 2.
  layer = std::max(layer, 0) + 1;
  WriteObjectBoundary(model.Layers[layer], boundaries.Upper, inside);
  PointDefaults = inside;
  ObjectInsideValues = inside;
  NotifyModelTable(ModellingHandOver.RefreshModelTable);
  NotifyModelTable(ModellingHandOver.TakeBackModelTable);

  ++layer;
  WriteObjectBoundary(model.Layers[layer], boundaries.Lower, below);
  PointDefaults = below;
  ObjectBelowValues = below;
  NotifyModelTable(ModellingHandOver.RefreshModelTable);
  return true;
}

}  // namespace modelling
