/*
 * Maps a pick to a pixel in two steps, DisplayTimeOf for the shown time and PickPixelOf for the
 * position, and collects mark segments by colour. SetUpPickMarkPen supplies the size that the Add
 * methods take; nothing reaches the canvas until Flush.
 */
#include "pickfiles/PickMarks.h"

#include <climits>
#include <cmath>

#include "shell/state/ShellState.h"

namespace picks {
namespace {

int64_t RoundToPixel(double value) {
  const double rounded = std::nearbyint(value);
  // The negated comparison also catches NaN, which gives INT32_MAX, and infinity, as from a scale
  // of 0. Adding a margin then cannot overflow the 64-bit pixel.
  if (!(std::fabs(rounded) < 1e15)) return rounded < 0 ? INT32_MIN : INT32_MAX;
  return static_cast<int64_t>(rounded);
}

}  // namespace

double DisplayTimeOf(const PickWindowView& view, const LineGraphValueRecord& pick) {
  const double time = pick.Time;
  // At velocity 2, a pick at distance 300 with its shot at 100 is shown 100 time units earlier.
  // Velocity 0 returns before the division.
  if (!view.UseReductionVelocity || view.Velocity == 0) return time;
  const double shot = pick.SourceY != 0 ? view.ShotPosition : static_cast<double>(pick.SourceX);
  return time - std::fabs(pick.Distance - shot) / view.Velocity;
}

PickPixel PickPixelOf(const PickWindowView& view, double distance, double time) {
  const int64_t along = RoundToPixel((distance - view.DistanceStart) / view.DistancePerPixel);
  PickPixel p;
  if (view.Rotate90Degree) {
    p.y = view.MarginTop + along;
    p.x = view.MarginLeft + RoundToPixel((time - view.TimeStart) / view.TimePerPixel);
  } else {
    p.x = view.MarginLeft + along;
    p.y = view.MarginTop +
          RoundToPixel((view.FlipYAxis ? view.TimeEnd - time : time - view.TimeStart) / view.TimePerPixel);
  }
  if (p.x > MaxPickColumn) p.x = MaxPickColumn;
  return p;
}

int32_t LayerShowColorIndexOfCode(int32_t code) {
  // The remainder keeps the sign of the code: 205 gives 5, while 200 and -5 both give 100.
  const int32_t c = code % 100;
  return c < 1 || c > 100 ? 100 : c;
}

PickMarkSize SetUpPickMarkPen(platform::Canvas& canvas, platform::Color color) {
  const platform::Font& symbolFont = shell::Globals.SymbolFont;
  const bool bold = symbolFont.IsBoldOnly();
  canvas.pen.color = color;
  canvas.pen.width = bold ? 2 : 1;
  canvas.pen.style = platform::PenStyle::Solid;
  canvas.pen.mode = platform::PenMode::Copy;
  canvas.font = symbolFont;
  // Measured after the font is set, since the height depends on it. The division drops the
  // remainder: height 17 gives half size 2.
  return {canvas.TextHeight("x") / 6, bold ? 0 : 1};
}

void PickMarkBatch::SetColor(platform::Color color) {
  // Flush draws in color_, so it has to run before the new colour is stored.
  if (color != color_) Flush();
  color_ = color;
}

void PickMarkBatch::AddCross(int x, int y, PickMarkSize size) {
  const int h = size.Half;
  const int e = size.FarEnd;
  // With Half 2 and FarEnd 1 at (10, 10), the strokes run (8, 8)-(13, 13) and (8, 12)-(13, 7).
  segments_.push_back({{x - h, y - h}, {x + h + e, y + h + e}});
  segments_.push_back({{x - h, y + h}, {x + h + e, y - h - e}});
}

void PickMarkBatch::AddDash(int x, int y, PickMarkSize size, bool rotated) {
  if (rotated) {
    segments_.push_back({{x, y - size.Half}, {x, y + size.Half}});
  } else {
    segments_.push_back({{x - size.Half, y}, {x + size.Half, y}});
  }
}

void PickMarkBatch::AddLine(int x1, int y1, int x2, int y2) { segments_.push_back({{x1, y1}, {x2, y2}}); }

void PickMarkBatch::Flush() {
  if (segments_.empty()) return;
  canvas_.pen.color = color_;
  canvas_.Segments(segments_);
  segments_.clear();
}

}  // namespace picks
