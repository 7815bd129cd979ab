/*
 * Converts a range of picks to pixels through a PickWindowView built from the plot scales, gathers
 * their marks in a batch and flushes it to the image's canvas.
 */
#include "picks/PickImage.h"

#include <algorithm>

#include "picks/PickMarks.h"
#include "shell/state/ShellState.h"

namespace picks {

void PlotPickCurveIntoImage(platform::Picture& image, int32_t count, TotalLineGraphRecord& picks, int32_t first,
                            int32_t last, float xStart, float timeStart, float timeEnd, float xScale, float timeScale,
                            int32_t left, int32_t top, int32_t right, int32_t bottom, bool rotated, bool flipY) {
  // A start beyond the end is pulled back to it, so 8..5 plots pick 5 alone if the set reaches
  // that far.
  first = std::min(std::max(first, 1), last);
  last = std::min(last, ValidPickCount(count, picks));
  platform::Canvas& canvas = image.GetCanvas();
  // An empty range or a zero scale draws nothing, but the pen and brush are still reset below.
  if (last >= 1 && xScale != 0 && timeScale != 0) {
    const auto color = static_cast<platform::Color>(static_cast<int32_t>(picks.LineGraphHeader.PickColor));
    const PickMarkSize size = SetUpPickMarkPen(canvas, color);
    PickMarkBatch marks(canvas);
    marks.SetColor(color);
    PickWindowView view;
    view.DistanceStart = xStart;
    view.DistancePerPixel = xScale;
    view.TimeStart = timeStart;
    view.TimeEnd = timeEnd;
    view.TimePerPixel = timeScale;
    view.MarginLeft = left;
    view.MarginTop = top;
    view.Rotate90Degree = rotated;
    view.FlipYAxis = flipY;
    const bool cross = shell::GlobalSettingsControls.PickSymbols.ItemIndex == 0;
    for (int32_t i = first; i <= last; ++i) {
      const LineGraphValueRecord& pick = picks.LineGraphValues[static_cast<size_t>(i - 1)];
      const PickPixel p = PickPixelOf(view, pick.Distance, static_cast<float>(pick.Time));
      // Tested before truncation: with the right edge at 100, a mark at 100.4 is left out although
      // it would truncate to 100.
      if (p.x < left || p.x > right || p.y < top || p.y > bottom) continue;
      const int x = static_cast<int>(p.x);
      const int y = static_cast<int>(p.y);
      if (cross) {
        marks.AddCross(x, y, size);
      } else {
        marks.AddDash(x, y, size, rotated);
      }
    }
    // The batch has to be drawn before the pen colour is reset.
    marks.Flush();
  }
  canvas.pen.color = platform::clBlack;
  canvas.brush.style = platform::BrushStyle::Clear;
}

}  // namespace picks
