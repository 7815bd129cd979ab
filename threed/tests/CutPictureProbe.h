#pragma once
// Where the 3D window's scroll view drew what: its plot rectangle, the image row that shows a
// sample of the cut exactly and the palette indices of the picture.
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/qt/PaletteSurfaceWidget.h"
#include "plot/ColorMapping.h"
#include "plot/PlotState.h"
#include "threed/forms/Snv3DAnalysis.h"

namespace threed::testsupport {

// The plot rectangle of the scroll view's window 1: the image less its margins.
inline CutWindowRect ScrollPlotRect(const TSnv3DAnalysis& window) {
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  return {CutView.PlotMarginLeft3D, g.PlotMarginTop, window.Image1->width() - g.PlotMarginRight,
          window.Image1->height() - g.PlotMarginBottom};
}

// The palette index that the colour mapping gives `value`, as the window's surfaces hold it.
inline int32_t SurfaceIndexOf(float value) {
  std::vector<float> trace{0, value};
  return plot::SampleToColorIndex({trace, {}, 0}, 1, 1, 0, 0, false) + 10;
}

// The image row of window 1 that shows sample s of the cut exactly (its first interpolated
// value) in the plot rectangle r.
inline int32_t RowOfSample(const CutWindowRect& r, int32_t s) {
  const CutViewState& v = CutView;
  const int32_t iy = v.SampleInterpolationFactor;
  const double dy = v.CutIncrementY / iy;
  const int32_t v1 = static_cast<int32_t>(std::trunc((v.WindowYMin[1] - v.WindowYOrigin[1]) / dy)) + 1;
  const int32_t v2 = static_cast<int32_t>(std::trunc((v.WindowYMax[1] - v.WindowYOrigin[1]) / dy)) + 1;
  const int32_t rows = v2 - v1 + 1;
  const int32_t row = (s - 1) * iy + 1 - v1;  // the raster row, from 0
  const int32_t height = r.Bottom - r.Top;
  return r.Top + static_cast<int32_t>((int64_t{row} * height + rows - 1) / rows);
}

// The palette index of the image of window 1 at (x, y), y counted from the top.
inline uint8_t IndexAt(TSnv3DAnalysis& window, int32_t x, int32_t y) {
  platform::PaletteSurface& surface = window.Image1->DIBSurface();
  return surface.ReadPixel(x, surface.Height() - 1 - y);
}

}  // namespace threed::testsupport
