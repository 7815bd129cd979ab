/*
 * Converts picks between block coordinates and the axes of a cut, snaps them to the grid and draws
 * their marks. Both conversions assign the axes alike, so a position taken through one and back
 * through the other is unchanged, while the thickness carries the smoothing in one direction only.
 * Nothing is kept between calls except the pen and font left on the canvas.
 */
#include "threed/PickCutGeometry.h"

#include <cmath>

namespace threed {

PickInCut PickToCutCoordinates(CutDirection direction, double x, double y, double time, const PickGrid& grid,
                               int32_t smoothing, double& thickness) {
  switch (direction) {
    case CutDirection::Slices:
      thickness = grid.IncrementTime * smoothing;
      return {x, y, time};
    case CutDirection::XCuts:
      thickness = grid.IncrementX * smoothing;
      return {y, time, x};
    case CutDirection::YCuts:
      // Leaves the switch for the code below it, so that every path returns a value.
      break;
  }
  thickness = grid.IncrementY * smoothing;
  return {x, time, y};
}

void CutToPickCoordinates(CutDirection direction, const PickInCut& cut, const PickGrid& grid, double& x, double& y,
                          double& time, double& thickness) {
  switch (direction) {
    case CutDirection::Slices:
      x = cut.Horizontal;
      y = cut.Vertical;
      time = cut.Across;
      thickness = grid.IncrementTime;
      return;
    case CutDirection::XCuts:
      y = cut.Horizontal;
      x = cut.Across;
      time = cut.Vertical;
      thickness = grid.IncrementX;
      return;
    case CutDirection::YCuts:
      break;
  }
  x = cut.Horizontal;
  y = cut.Across;
  time = cut.Vertical;
  thickness = grid.IncrementY;
}

namespace {

double SnappedToAxis(double value, double origin, double increment) {
  // A zero spacing would divide by zero in the next step.
  if (increment <= 0) return value;
  // With origin 100 and increment 25, 140 lies 1.6 steps out, rounds to 2 and becomes 150.
  return origin + std::nearbyint((value - origin) / increment) * increment;
}

}  // namespace

void SnapToGridPoint(const PickGrid& grid, double& x, double& y, double& time) {
  x = SnappedToAxis(x, grid.OriginX, grid.IncrementX);
  y = SnappedToAxis(y, grid.OriginY, grid.IncrementY);
  time = SnappedToAxis(time, grid.OriginTime, grid.IncrementTime);
}

int32_t PickCodeSlot(int32_t code) {
  // The remainder takes the sign of the code: 205 gives slot 5, while 200 and -3 both give 100.
  const int32_t slot = code % 100;
  return slot > 0 ? slot : 100;
}

void DrawPickMarker(platform::Canvas& canvas, int32_t px, int32_t py, bool erase, int32_t code, int32_t symbol,
                    bool rotated, const platform::Font& symbolFont, const PickMarkColors& colors) {
  if (erase) {
    canvas.pen.color = platform::clWhite;
  } else {
    canvas.pen.color = colors.UsePickCode ? colors.CodeColors[static_cast<size_t>(PickCodeSlot(code))] : colors.PickColor;
  }
  canvas.pen.width = symbolFont.IsBoldOnly() ? 2 : 1;
  canvas.pen.style = platform::PenStyle::Solid;
  canvas.pen.mode = platform::PenMode::Copy;
  canvas.font = symbolFont;
  // Half the extent of the mark; the symbol font must already be on the canvas, because the height
  // is measured with it.
  const int32_t e = canvas.TextHeight("x") / 6;
  if (symbol == PickCrossSymbol) {
    // A line leaves out its end point: the thin cross reaches one pixel further.
    const int32_t f = canvas.pen.width == 1 ? 1 : 0;
    canvas.MoveTo(px - e, py - e);
    canvas.LineTo(px + e + f, py + e + f);
    canvas.MoveTo(px - e, py + e);
    canvas.LineTo(px + e + f, py - e - f);
  } else if (rotated) {
    canvas.MoveTo(px, py - e);
    canvas.LineTo(px, py + e);
  } else {
    canvas.MoveTo(px - e, py);
    canvas.LineTo(px + e, py);
  }
  // Only the width is put back; colour, style, mode and font stay as set here.
  canvas.pen.width = 1;
}

}  // namespace threed
