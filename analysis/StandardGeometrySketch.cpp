/*
 * Draws one shot and its receivers to scale in a small picture. The positions are first brought to
 * one origin, then two SketchRange objects collect the extent along and across the line, and from
 * these come the two scale factors. The symbol lambda turns each point into pixels with them, so
 * the ranges have to be complete, and widened, before anything is drawn.
 */
#include "analysis/StandardGeometrySketch.h"

#include <algorithm>
#include <cmath>

namespace analysis {
namespace {

// The smallest and largest of the values taken in, widened to +-1 around a single value.
struct SketchRange {
  double Low = 1e20;
  double High = -1e20;

  void Take(double value) {
    Low = std::min(Low, value);
    High = std::max(High, value);
  }
  // Keeps the scale factors from dividing by zero: a single value 5 becomes the range 4..6 and
  // lies in its middle.
  void WidenWhenSingle() {
    if (Low != High) return;
    Low -= 1;
    High += 1;
  }
};

enum class SketchSymbol { Circle, Square };

}  // namespace

void DrawStandardGeometrySketch(platform::Canvas& image, int width, int height,
                                const velocity::StandardGeometry& values) {
  const bool gps = values.Direction == velocity::GpsPositions;
  const double along = gps ? values.ShotStart : 0.0;
  const double first = values.FirstReceiver + along;
  const double left = values.LeftReceiver + along;
  const double right = values.RightReceiver + along;
  const double last = values.LastReceiver + along;
  SketchRange xs;
  SketchRange ys;
  for (const double x : {first, last, static_cast<double>(values.ShotStart)}) xs.Take(x);
  for (const double y : {values.ReceiverOffset, values.ShotOffset}) ys.Take(y);
  if (gps) {
    xs.Take(0);
    ys.Take(0);
  }
  xs.WidenWhenSingle();
  ys.WidenWhenSingle();
  // The 10 pixels held back make room for the symbol: with width 210 and x from 0 to 50 the scale
  // is 4, so x = 50 gives pixel 200 and a square from 202 to 208.
  const double sx = (width - 10) / (xs.High - xs.Low);
  const double sy = (height - 10) / (ys.High - ys.Low);

  image.pen = {.color = platform::clWhite};
  image.brush = {.color = platform::clWhite, .style = platform::BrushStyle::Solid};
  image.FillRect({.left = 0, .top = 0, .right = width, .bottom = height});
  const auto symbol = [&](double x, double y, SketchSymbol kind, platform::Color fill, platform::Color outline) {
    const int px = static_cast<int>(std::nearbyint((x - xs.Low) * sx));
    const int py = static_cast<int>(std::nearbyint((y - ys.Low) * sy));
    image.pen = {.color = outline};
    image.brush = {.color = fill, .style = platform::BrushStyle::Solid};
    if (kind == SketchSymbol::Circle) {
      image.Ellipse(px + 2, py + 2, px + 8, py + 8);
    } else {
      image.Rectangle(px + 2, py + 2, px + 8, py + 8);
    }
  };
  const double receivers = values.ReceiverOffset;
  if (gps) symbol(0, 0, SketchSymbol::Circle, platform::clWhite, platform::clBlack);
  symbol(values.ShotStart, values.ShotOffset, SketchSymbol::Circle, platform::clBlack, platform::clBlack);
  if (left > first) symbol(left, receivers, SketchSymbol::Square, platform::clWhite, platform::clRed);
  if (right < last) symbol(right, receivers, SketchSymbol::Square, platform::clWhite, platform::clGreen);
  // First and last are drawn at the end, so they lie on top where symbols overlap.
  symbol(first, receivers, SketchSymbol::Square, platform::clRed, platform::clRed);
  symbol(last, receivers, SketchSymbol::Square, platform::clGreen, platform::clGreen);
}

}  // namespace analysis
