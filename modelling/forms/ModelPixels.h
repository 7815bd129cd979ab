#pragma once
// Pixels of the model picture and the x-shaped marks of its points, rays and travel times.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "modelling/ModellingState.h"
#include "platform/Canvas.h"

namespace modelling {

// A quotient rounded to a pixel; far outside the picture it stays far outside without overflow.
inline int32_t RoundToPixel(double value) {
  return static_cast<int32_t>(std::nearbyint(std::clamp(value, -1.0e6, 1.0e6)));
}

// The pixel of the model point (x, z) in a picture with these left and top margins.
inline platform::Point ModelPixel(double x, double z, int32_t marginLeft, int32_t marginTop) {
  const ModelPlotState& v = ModelPlot;
  return {marginLeft + RoundToPixel((x - v.PlotXMin) / v.PlotXScale),
          marginTop + RoundToPixel((z - v.PlotZMin) / v.PlotZScale)};
}

// The colour of shot or ray-file number n: entry n mod 10 of ShotColors, entry 10 for 0.
inline platform::Color ShotColorOf(int32_t n) {
  const int32_t entry = ((n % 10) + 10) % 10;
  return ShotColors[static_cast<std::size_t>(entry == 0 ? 9 : entry - 1)];
}

// Half size of a mark and the extra pixel of its far ends, from the symbol font.
struct MarkSize {
  int32_t Half = 1;
  int32_t Extra = 1;
  int32_t PenWidth = 1;
};

// The symbol font becomes the canvas font; the mark size follows its height of "x", the pen
// width 2 for a bold font (then no extra pixel), else 1.
MarkSize SymbolMarkSize(platform::Canvas& canvas);

// An x-shaped mark around p in the pen.
inline void DrawCross(platform::Canvas& canvas, platform::Point p, int32_t half, int32_t extra) {
  const platform::LineSegment cross[] = {{{p.x - half, p.y - half}, {p.x + half + extra, p.y + half + extra}},
                                         {{p.x - half, p.y + half}, {p.x + half + extra, p.y - half - extra}}};
  canvas.Segments(cross);
}

}  // namespace modelling
