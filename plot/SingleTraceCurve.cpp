/*
 * Converts the requested times to 1-based sample numbers, scales amplitudes to the picture and
 * draws the result in one polyline. maxAbs carries the scale in and out: with ComputeMax it is
 * found here, otherwise the caller's value is used, so several curves can share one scale.
 */
#include "plot/SingleTraceCurve.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "plot/PlotState.h"
#include "shell/state/ShellState.h"

namespace plot {
namespace {

constexpr int64_t kMaxCurvePoints = 65500;

int32_t NearestPixel(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

}  // namespace

void PlotSingleTraceCurve(std::span<const float> samples, platform::Picture& image, const SingleTraceCurveRequest& r,
                          float& maxAbs) {
  const int32_t marginTop = PlotGlobals.PlotMarginTop;
  platform::Canvas& canvas = image.GetCanvas();
  canvas.font = shell::Globals.TextFont;
  if (r.TFrom >= r.TTo || r.Dt <= 0) return;
  // Element 0 is not part of the trace, so the last usable index is size - 1. The span must hold
  // at least that element, because clamp needs ordered limits.
  const int32_t n = std::clamp<int32_t>(r.N, 0, static_cast<int32_t>(samples.size()) - 1);
  if (r.ComputeMax) {
    maxAbs = 0;
    for (int32_t i = 1; i <= n; ++i) maxAbs = std::max(maxAbs, std::fabs(samples[static_cast<size_t>(i)]));
    if (r.OneSided) maxAbs /= 2;
  }
  // With T1 0 and Dt 0.5, a TFrom of 10 gives sample 21.
  const int64_t i1 = std::llrint((r.TFrom - r.T1) / r.Dt) + 1;
  const int64_t i2 = std::llrint((r.TTo - r.T1) / r.Dt) + 1;
  if (i2 <= i1) return;
  // A longer range loses its end, and the points kept are spread over the full time axis.
  const int64_t count = std::min(i2 - i1 + 1, kMaxCurvePoints);
  const int32_t width = image.Width();
  const int32_t height = image.Height();
  const bool down = r.Orientation == 0;
  // At width 210 and maxAbs 10, one unit is 10 pixels and a peak reaches 100 from the middle.
  // One-sided, the halved maximum 5 doubles the scale, so the same peak reaches 200 from the edge.
  const double valueScale = maxAbs > 0 ? ((down ? width : height) - 10) / (2.0 * maxAbs) : 0;
  const double timeScale = static_cast<double>((down ? height : width) - marginTop) / static_cast<double>(count);

  canvas.pen = {.color = PlotGlobals.WiggleFillColor};
  canvas.brush = {.color = platform::clAqua, .style = platform::BrushStyle::Solid};
  if (r.Clear) {
    canvas.FillRect({0, 0, width, height});
  } else {
    canvas.pen.color = platform::clRed;
  }
  if (marginTop > 0) {
    const std::string caption = r.Caption.substr(0, 20);
    if (down) {
      canvas.TextOut(5, marginTop / 2, caption);
    } else {
      canvas.TextOut(marginTop / 2, 5, caption);
    }
  }
  std::vector<platform::Point> curve;
  curve.reserve(static_cast<size_t>(count));
  for (int64_t k = 1; k <= count; ++k) {
    const int64_t m = i1 + k - 1;
    const bool inside = m >= 1 && m <= n;
    const double value = inside ? samples[static_cast<size_t>(m)] * valueScale : 0;
    const int32_t along = marginTop + NearestPixel(static_cast<double>(k) * timeScale);
    if (down) {
      const int32_t x = !inside ? width / 2 : r.OneSided ? 5 + NearestPixel(value) : width / 2 + NearestPixel(value);
      curve.push_back({x, along});
    } else {
      const int32_t y =
          !inside ? height / 2 : r.OneSided ? height - NearestPixel(value) - 5 : height / 2 - NearestPixel(value);
      curve.push_back({along, y});
    }
  }
  canvas.Polyline(curve);
}

}  // namespace plot
