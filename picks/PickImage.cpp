#include "picks/PickImage.h"

#include <algorithm>
#include <cmath>

#include "shell/state/ShellState.h"

namespace picks {
namespace {

// Largest pixel column of a mark.
constexpr int64_t kMaxColumn = 32000;

int64_t RoundToPixel(double value) {
  const double rounded = std::nearbyint(value);
  if (!(std::fabs(rounded) < 1e15)) return rounded < 0 ? INT32_MIN : INT32_MAX;
  return static_cast<int64_t>(rounded);
}

}  // namespace

void PlotPickCurveIntoImage(platform::Picture& image, int32_t count, TotalLineGraphRecord& picks, int32_t first,
                            int32_t last, float xStart, float timeStart, float timeEnd, float xScale, float timeScale,
                            int32_t left, int32_t top, int32_t right, int32_t bottom, bool rotated, bool flipY) {
  first = std::min(std::max(first, 1), last);
  last = std::min({last, count, static_cast<int32_t>(picks.LineGraphValues.size())});
  platform::Canvas& canvas = image.GetCanvas();
  if (last >= 1 && xScale != 0 && timeScale != 0) {
    const platform::Font& symbolFont = shell::Globals.SymbolFont;
    const bool bold = symbolFont.IsBoldOnly();
    canvas.pen.color = static_cast<platform::Color>(static_cast<int32_t>(picks.LineGraphHeader.PickColor));
    canvas.pen.width = bold ? 2 : 1;
    canvas.pen.style = platform::PenStyle::Solid;
    canvas.pen.mode = platform::PenMode::Copy;
    const int w = bold ? 0 : 1;  // lengthens the far ends of a cross
    canvas.font = symbolFont;
    const int u = canvas.TextHeight("x") / 6;
    const bool cross = shell::GlobalSettingsControls.PickSymbols.ItemIndex == 0;
    for (int32_t i = first; i <= last; ++i) {
      const LineGraphValueRecord& pick = picks.LineGraphValues[static_cast<size_t>(i - 1)];
      const double t = static_cast<float>(pick.Time);
      const int64_t along = RoundToPixel((pick.Distance - xStart) / xScale);
      int64_t col = 0;
      int64_t row = 0;
      if (rotated) {
        row = top + along;
        col = left + RoundToPixel((t - timeStart) / timeScale);
      } else {
        col = left + along;
        row = top + RoundToPixel(((flipY ? timeEnd - t : t - timeStart)) / timeScale);
      }
      col = std::min(col, kMaxColumn);
      if (col < left || col > right || row < top || row > bottom) continue;
      const int x = static_cast<int>(col);
      const int y = static_cast<int>(row);
      if (cross) {
        canvas.MoveTo(x - u, y - u);
        canvas.LineTo(x + u + w, y + u + w);
        canvas.MoveTo(x - u, y + u);
        canvas.LineTo(x + u + w, y - u - w);
      } else if (rotated) {
        canvas.MoveTo(x, y - u);
        canvas.LineTo(x, y + u);
      } else {
        canvas.MoveTo(x - u, y);
        canvas.LineTo(x + u, y);
      }
    }
  }
  canvas.pen.color = platform::clBlack;
  canvas.brush.style = platform::BrushStyle::Clear;
}

}  // namespace picks
