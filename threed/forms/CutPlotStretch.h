#pragma once
// The 3D window's cut drawn straight into the plot rectangle of its picture, for a cut whose
// points are shown as they are: each picture pixel takes the colour of the grid point that the
// cut's raster, stretched onto the rectangle, would show there, without the raster.
#include <cstdint>

#include "platform/PaletteSurface.h"
#include "plot/ColorMapping.h"
#include "threed/CutGrid.h"
#include "threed/forms/ThreeDFormsState.h"

namespace threed {

// The raster of a cut: Width x Height pixels, pixel (c, r) (from 0, rows from the top) showing
// grid point (FirstColumn + (c + 1) * ColumnStep, FirstSample + r) in palette index IndexBase +
// its colour index, or `Background` where that point lies outside the grid.
struct CutRasterLayout {
  int32_t Width = 0;
  int32_t Height = 0;
  int32_t FirstColumn = 0;
  int32_t ColumnStep = 1;
  int32_t FirstSample = 1;
  uint8_t IndexBase = 0;
  uint8_t Background = 0;
};

// Picture pixel (x, y) of the rectangle (right and bottom excluded, rows from the top, clipped to
// the picture) := raster pixel ((x - Left) * Width / (Right - Left), (y - Top) * Height /
// (Bottom - Top)).
void DrawCutStretched(const CutGrid& grid, const plot::WholeValueColorIndices& colours, const CutRasterLayout& raster,
                      const CutWindowRect& rect, platform::PaletteSurface& picture);

}  // namespace threed
