/*
 * Converts centimetres, scales and axis ranges into printer pixels by plain arithmetic, without
 * stored state or drawing. The plot rectangle comes first, because the colour bar is placed from
 * its right edge and height.
 */
#include "modelling/ModelPrintPlan.h"

#include <algorithm>
#include <cmath>

namespace modelling {
namespace {

// The share of the colour-bar allowance that the bar itself takes.
constexpr double kBarShare = 0.6;
constexpr double kBarGapCm = 0.25;

int32_t RoundPixels(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

}  // namespace

ModelPrintRect ModelPlotRectOnPage(const ModelPrintPage& page) {
  ModelPrintRect rect;
  const double left = static_cast<double>(page.LeftBorderCm) + page.LeftAxisCm;
  const double top = static_cast<double>(page.UpperBorderCm) + page.TopAxisCm;
  // Page positions are measured from the paper's edge, pixels from the printable corner. With 100
  // pixels per cm and an offset of 30, 2 cm give 170, while 0.2 cm would give -10 and is held at
  // 0. The size does not shrink with it.
  rect.X0 = std::max(0, RoundPixels(left * page.PixelsPerCmX) - page.OffsetX);
  rect.Y0 = std::max(0, RoundPixels(top * page.PixelsPerCmY) - page.OffsetY);
  rect.Width = RoundPixels(static_cast<double>(page.XAxisLengthCm) * page.PixelsPerCmX);
  rect.Height = RoundPixels(static_cast<double>(page.YAxisLengthCm) * page.PixelsPerCmY);
  return rect;
}

float AxisLengthAtScale(double range, double scale, double unitsPerMeter) {
  // 50 m at 1:500 give 50 / 500 * 100 = 10 cm.
  return static_cast<float>(range / scale * 100 / unitsPerMeter);
}

std::vector<RasterPrintPart> RasterPrintParts(float xMin, float xMax, int32_t left, int32_t width, int32_t parts) {
  std::vector<RasterPrintPart> result;
  if (parts < 1 || width < 1) return result;
  // 1000 columns in 3 parts give 333 columns each, 999 used and one left over.
  const int32_t partWidth = width / parts;
  const int32_t used = parts * partWidth;
  double range = (static_cast<double>(xMax) - xMin) / parts;
  // Shrinks each part's range by used / width, so distance per column stays the same in all
  // pieces: a range of 1000 over those 1000 columns gives 333 per part.
  if (used > 0) range /= static_cast<double>(width) / used;
  float end = xMin;
  for (int32_t i = 1; i <= parts && partWidth > 0; ++i) {
    const auto start = static_cast<float>(xMin + (i - 1) * range);
    end = static_cast<float>(start + range);
    result.push_back({start, end, left + (i - 1) * partWidth, partWidth});
  }
  // With more parts than columns the loop adds nothing, `end` is still xMin, and this one piece
  // covers the whole range.
  if (xMax > end && used < width) result.push_back({end, xMax, left + used, width - used});
  return result;
}

float ColorBarLayoutCm(float allowanceCm) { return static_cast<float>(allowanceCm * kBarShare + kBarGapCm); }

ModelPrintBar ModelPrintColorBar(const ModelPrintRect& plot, float pixelsPerCmX, float allowanceCm) {
  // An allowance of 2 cm at 100 pixels per cm gives a width of 120 - 2 = 118; a plot 1000 high
  // gets a bar 800 high that starts 100 below its top.
  return {plot.Right() + RoundPixels(kBarGapCm * pixelsPerCmX), plot.Y0 + plot.Height / 10,
          static_cast<int32_t>(std::trunc(allowanceCm * kBarShare * pixelsPerCmX)) - 2, plot.Height - plot.Height / 5};
}

}  // namespace modelling
