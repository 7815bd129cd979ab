/*
 * Draws the two-column file as a curve whose x positions follow the section of window 1. Each call
 * reads the file again, finds the value range, derives one scale for values and one for distances,
 * and draws the optional axes and the polyline from them. Strip and section mode share this path
 * and differ in background, top edge and height. File name and manual range come from the shared
 * TwoColumnData state, margins and display options from the plot globals.
 */
#include "analysis/TwoColumnDataPlot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/AnalysisState.h"
#include "platform/Prompter.h"
#include "plot/Axis.h"
#include "plot/PlotState.h"
#include "shell/state/ShellState.h"

namespace analysis {
namespace {

constexpr size_t kMaxCurvePoints = 65500;

int32_t NearestPixel(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

// A value axis at x from `top` down over `height` pixels, `room` pixels beside it for its labels.
void DrawValueAxis(platform::Canvas& canvas, int x, int top, int height, float minimum, float maximum, int side,
                   bool flip, double valueScale, int room) {
  // The reciprocal of valueScale is passed on, so callers must not come here with a scale of 0.
  // The increment is not used afterwards.
  float increment = 0;
  plot::DrawAxis(canvas,
                 {.X0 = x,
                  .Y0 = top,
                  .Height = height,
                  .MinValue = minimum,
                  .MaxValue = maximum,
                  .Side = side,
                  .Direction = flip ? -1 : 1,
                  .MarginX = std::max(room, 1),
                  .MarginY = std::max(top, 1)},
                 static_cast<float>(1.0 / valueScale), increment);
}

}  // namespace

void PlotAdd2ColumData(platform::Picture& image, const TwoColumnPlotRequest& request) {
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  if (g.Rotate90Degree || g.FlipYAxis) return;
  const TwoColumnDataState& data = TwoColumnData;
  std::vector<TwoColumnPoint> points;
  // The file is read before the picture is touched, so a failed read leaves the picture as it was.
  if (!ReadTwoColumnPoints(data.FileName, request.Columns, points)) {
    platform::ShowError("error during assignment of file " + data.FileName);
    return;
  }
  platform::Canvas& canvas = image.GetCanvas();
  const platform::Font& numberFont = shell::Globals.NumberFont;
  canvas.font = numberFont;
  canvas.brush.style = platform::BrushStyle::Solid;
  canvas.brush.color = platform::clWhite;
  const int32_t height = image.Height();
  int32_t top = g.PlotMarginTop + 4;
  if (request.Strip) {
    canvas.FillRect({0, 0, image.Width(), height});
    canvas.pen = {.color = g.WiggleColor};
    canvas.brush.style = platform::BrushStyle::Clear;
    canvas.Rectangle(0, 0, image.Width(), height);
    top = 4;
  }

  double minimum = 0;
  double maximum = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    minimum = i == 0 ? points[i].Value : std::min(minimum, points[i].Value);
    maximum = i == 0 ? points[i].Value : std::max(maximum, points[i].Value);
  }
  if (data.ManualScaling) {
    minimum = data.MinValue;
    maximum = data.MaxValue;
  }
  const int32_t left = g.PlotMarginLeft;
  const int32_t width = request.SectionWidth - g.PlotMarginLeft - g.PlotMarginRight;
  // A strip 100 pixels high gives top 4 and h 92, so the curve runs from 4 to 96; a section
  // picture of height 500 with a top margin of 60 gives 64 to 496.
  const int32_t h = request.Strip ? height - 8 : height - top - 4;
  // Scale 0 stands for an empty or reversed range: it avoids the division and also switches off
  // the axes below.
  const double valueScale = maximum > minimum ? h / (maximum - minimum) : 0;
  const double distanceRange = request.XEnd - request.XStart;
  const double positionScale = distanceRange > 0 ? width / distanceRange : 0;

  if (request.Axis && valueScale > 0) {
    const auto low = static_cast<float>(minimum);
    const auto high = static_cast<float>(maximum);
    DrawValueAxis(canvas, left - 5, top, h, low, high, 1, request.FlipY, valueScale, left - 5);
    if (g.DepthAxis) {
      DrawValueAxis(canvas, left + width + 5, top, h, low, high, -1, request.FlipY, valueScale, g.PlotMarginRight - 5);
    }
  }

  std::vector<platform::Point> curve;
  for (const TwoColumnPoint& p : points) {
    if (curve.size() >= kMaxCurvePoints) break;
    const int32_t x = left + NearestPixel((p.Position - request.XStart) * positionScale);
    int32_t y = top + NearestPixel((p.Value - minimum) * valueScale);
    // Mirrors y within top..top + h: with top 4 and h 92, 4 becomes 96 and 96 becomes 4.
    if (request.FlipY) y = 2 * top + h - y;
    // Only x is tested; with manual scaling 0..10 and h 92, an unflipped value of 12 lies 110
    // pixels below top.
    if (x >= left && x <= left + width) curve.push_back({x, y});
  }
  canvas.pen = {.color = numberFont.color, .width = numberFont.IsBoldOnly() ? 2 : 1};
  canvas.brush.style = platform::BrushStyle::Solid;
  if (curve.size() >= 2) canvas.Polyline(curve);
}

}  // namespace analysis
