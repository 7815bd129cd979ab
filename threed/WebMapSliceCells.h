#pragma once
// A time slice drawn point by point on the picture of the web map ("exact view"): the grid
// points of the cut with a value, at their project coordinates, and the square each one sets on
// the map picture.
#include <cstdint>
#include <vector>

#include "platform/Canvas.h"
#include "threed/CutGrid.h"

namespace threed {

// Where the slice lies: column i (1..) at x = Left + (i - 1) * Dx, row j (1..) at
// y = Top - (j - 1) * Dy. With Flipped row j takes the grid value of row PointsY - j + 1.
struct SliceCellPlacement {
  double Left = 0;
  double Top = 0;
  double Dx = 0;
  double Dy = 0;
  bool Flipped = false;
};

// A grid point with a value other than 0.
struct SliceCell {
  int32_t Column = 0;
  double X = 0;
  double Y = 0;
  int32_t Value = 0;
};

// The points of `grid` whose value is not 0, column by column and row by row within a column.
std::vector<SliceCell> NonZeroSliceCells(const CutGrid& grid, const SliceCellPlacement& placement);

// The square of a cell whose map pixel is `at`: moved left and up by `shift`, `size` pixels wide
// and high. It is drawn only when its corner lies above 0 in both directions and inside a
// picture of width x height pixels; a square reaching over the right or bottom edge is cut there.
struct SliceCellSquare {
  platform::Rect Square;
  bool Drawn = false;
};
SliceCellSquare SliceCellSquareAt(platform::Point at, int32_t shift, int32_t size, int32_t width, int32_t height);

}  // namespace threed
