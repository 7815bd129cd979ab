/*
 * Clips a run of picks to the valid part of the set, turns each pick into a pixel through a
 * PickWindowView filled from the placement, and hands the marks inside the plot area to a
 * PickMarkBatch. The pen has to be set up before the batch draws, and the batch flushed before the
 * pen is reset.
 */
#include "pickfiles/PickImage.h"

#include <algorithm>

#include "pickfiles/PickMarks.h"
#include "shell/state/ShellState.h"

namespace picks {

void PlotPickCurveIntoImage(platform::Picture& image, const PickCurvePlacement& placement, int32_t count,
                            TotalLineGraphRecord& picks, int32_t first, int32_t last) {
  first = std::min(std::max(first, 1), last);
  // The upper end is cut after first was limited, so first can end above last. With 5 valid picks,
  // a request for 8..9 gives first 8 and last 5, and the loop does not run.
  last = std::min(last, ValidPickCount(count, picks));
  platform::Canvas& canvas = image.GetCanvas();
  if (last >= 1 && placement.XScale != 0 && placement.TimeScale != 0) {
    const auto color = static_cast<platform::Color>(static_cast<int32_t>(picks.LineGraphHeader.PickColor));
    const PickMarkSize size = SetUpPickMarkPen(canvas, color);
    PickMarkBatch marks(canvas);
    marks.SetColor(color);
    PickWindowView view;
    view.DistanceStart = placement.XStart;
    view.DistancePerPixel = placement.XScale;
    view.TimeStart = placement.TimeStart;
    view.TimeEnd = placement.TimeEnd;
    view.TimePerPixel = placement.TimeScale;
    view.MarginLeft = placement.Left;
    view.MarginTop = placement.Top;
    view.Rotate90Degree = placement.Rotated;
    view.FlipYAxis = placement.FlipY;
    view.Velocity = placement.Velocity;
    view.UseReductionVelocity = placement.UseReductionVelocity;
    view.ShotPosition = placement.ShotPosition;
    const std::span<const platform::Color> layerColors = placement.LayerShowColors;
    const bool cross = shell::GlobalSettingsControls.PickSymbols.ItemIndex == 0;
    for (int32_t i = first; i <= last; ++i) {
      const LineGraphValueRecord& pick = picks.LineGraphValues[static_cast<size_t>(i - 1)];
      const PickPixel p =
          PickPixelOf(view, pick.Distance, static_cast<float>(DisplayTimeOf(view, pick)));
      if (!layerColors.empty()) {
        const auto k = static_cast<size_t>(LayerShowColorIndexOfCode(pick.Code));
        if (k < layerColors.size()) marks.SetColor(layerColors[k]);
      }
      // The test runs on 64-bit pixels, so the narrowing to int below only sees values within the
      // int32 plot bounds.
      if (p.x < placement.Left || p.x > placement.Right || p.y < placement.Top || p.y > placement.Bottom) continue;
      const int x = static_cast<int>(p.x);
      const int y = static_cast<int>(p.y);
      if (cross) {
        marks.AddCross(x, y, size);
      } else {
        marks.AddDash(x, y, size, placement.Rotated);
      }
    }
    // The batch has no destructor that draws, so marks still collected here would be lost without
    // this call.
    marks.Flush();
  }
  canvas.pen.color = platform::clBlack;
  canvas.brush.style = platform::BrushStyle::Clear;
}

}  // namespace picks
