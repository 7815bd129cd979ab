#pragma once
// Where a pick of the 3D window lies in the cut shown: its coordinates along and across the cut,
// the thickness of a cut, the snap of a pick onto the grid of the block and the mark drawn for
// it in a cut picture.
#include <array>
#include <cstdint>

#include "platform/Canvas.h"
#include "threed/CutGeometry.h"

namespace threed {

// A pick in the coordinates of a cut: along the cut's horizontal and vertical axes and the
// position across it.
struct PickInCut {
  double Horizontal = 0;
  double Vertical = 0;
  double Across = 0;
};

// The grid of the block held: its first point and its spacings.
struct PickGrid {
  double OriginX = 0;
  double OriginY = 0;
  double OriginTime = 0;
  double IncrementX = 0;
  double IncrementY = 0;
  double IncrementTime = 0;
};

// The pick (x, y, time) in a cut of `direction`: slices are (x, y) across the time, x-cuts
// (y, time) across x, y-cuts (x, time) across y. `thickness` becomes the spacing across the cut
// times the smoothing.
PickInCut PickToCutCoordinates(CutDirection direction, double x, double y, double time, const PickGrid& grid,
                               int32_t smoothing, double& thickness);

// The reverse of PickToCutCoordinates; `thickness` becomes the spacing across the cut, without
// the smoothing.
void CutToPickCoordinates(CutDirection direction, const PickInCut& cut, const PickGrid& grid, double& x, double& y,
                          double& time, double& thickness);

// Each coordinate moved onto the nearest grid point of its axis (an axis without a positive
// spacing keeps it).
void SnapToGridPoint(const PickGrid& grid, double& x, double& y, double& time);

// The colours of the pick marks: the colour of each pick code's slot (1..100) when UsePickCode,
// else one colour for every mark.
struct PickMarkColors {
  bool UsePickCode = false;
  platform::Color PickColor = platform::clRed;
  std::array<platform::Color, 101> CodeColors{};
};

// The colour slot (1..100) of a pick code: code mod 100, slot 100 for a remainder not above 0.
int32_t PickCodeSlot(int32_t code);

// The kinds of mark the global setting PickSymbols chooses: item 0 a cross, any other a dash.
inline constexpr int32_t PickCrossSymbol = 0;

// One pick mark at (px, py) on the canvas in the symbol font's size: a cross for
// PickCrossSymbol, else a dash along the distance axis (vertical when `rotated`). Erasing draws
// it white. The pen is 2 pixels wide for a font whose style is exactly bold.
void DrawPickMarker(platform::Canvas& canvas, int32_t px, int32_t py, bool erase, int32_t code, int32_t symbol,
                    bool rotated, const platform::Font& symbolFont, const PickMarkColors& colors);

}  // namespace threed
