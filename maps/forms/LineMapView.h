#pragma once
// The coordinate window of the line map and its mapping onto the pixels of the drawing area,
// the same on the screen and on a printer page.
#include <cmath>
#include <cstdint>
#include <string>

namespace maps {

// The value that marks an unset range end.
inline constexpr double UnsetRangeValue = 1e20;

struct LineMapView {
  // Map window in the coordinates of the plane's two axes; unset while min is 1e20 and max -1e20.
  double MapXMin = UnsetRangeValue;
  double MapXMax = -UnsetRangeValue;
  double MapYMin = UnsetRangeValue;
  double MapYMax = -UnsetRangeValue;
  // The range kept after the last full rebuild (restored for the pick projections).
  double SavedXMin = UnsetRangeValue;
  double SavedXMax = -UnsetRangeValue;
  double SavedYMin = UnsetRangeValue;
  double SavedYMax = -UnsetRangeValue;
  // Coordinate units per pixel of the drawing area.
  double XUnitsPerPixel = 0;
  double YUnitsPerPixel = 0;
  // Drawing area in pixels (picture less margins) and the margins around it.
  int32_t DrawWidth = 0;
  int32_t DrawHeight = 0;
  int32_t MarginLeft = 0;
  int32_t MarginRight = 0;
  int32_t MarginTop = 0;
  int32_t MarginBottom = 0;
  // Axis tick steps typed into the coordinates scaling box; 0 lets the axis choose.
  float AxisStepX = 0;
  float AxisStepY = 0;

  bool RangeUnset() const {
    return MapXMax <= -9.999e19 || MapXMin >= 9.999e19 || MapYMax <= -9.999e19 || MapYMin >= 9.999e19;
  }
  void ResetRange() {
    MapXMin = MapYMin = UnsetRangeValue;
    MapXMax = MapYMax = -UnsetRangeValue;
  }
  void SaveRange() {
    SavedXMin = MapXMin;
    SavedXMax = MapXMax;
    SavedYMin = MapYMin;
    SavedYMax = MapYMax;
  }
  void RestoreRange() {
    MapXMin = SavedXMin;
    MapXMax = SavedXMax;
    MapYMin = SavedYMin;
    MapYMax = SavedYMax;
  }
  // A range without extent in x or y spreads by 1 to each side.
  void SpreadEqualEnds() {
    if (MapXMax == MapXMin) {
      MapXMin -= 1;
      MapXMax += 1;
    }
    if (MapYMax == MapYMin) {
      MapYMin -= 1;
      MapYMax += 1;
    }
  }
  // The drawing area of a picture of `width` x `height` pixels and the units per pixel of it.
  void FitDrawingArea(int32_t width, int32_t height) {
    DrawWidth = width - MarginRight - MarginLeft;
    DrawHeight = height - MarginTop - MarginBottom;
  }
  void ComputeUnitsPerPixel() {
    XUnitsPerPixel = DrawWidth > 0 ? (MapXMax - MapXMin) / DrawWidth : 0;
    YUnitsPerPixel = DrawHeight > 0 ? (MapYMax - MapYMin) / DrawHeight : 0;
  }
  // Pixel of a coordinate; halves go to the even neighbour. The units per pixel are not 0.
  int32_t PixelX(double x) const {
    return MarginLeft + static_cast<int32_t>(std::nearbyint((x - MapXMin) / XUnitsPerPixel));
  }
  int32_t PixelY(double y) const {
    return MarginTop + DrawHeight - static_cast<int32_t>(std::nearbyint((y - MapYMin) / YUnitsPerPixel));
  }
  // Coordinates of a pixel (the cursor read-out).
  double XOfPixel(int32_t px) const { return MapXMin + (px - MarginLeft) * XUnitsPerPixel; }
  double YOfPixel(int32_t py) const { return MapYMax - (py - MarginTop) * YUnitsPerPixel; }
};

// A coordinate of the cursor read-out: 2 decimals above 1000 in magnitude, 3 above 10, else 5.
std::string CursorCoordinateText(double value);

}  // namespace maps
