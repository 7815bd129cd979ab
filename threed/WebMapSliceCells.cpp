/*
 * Turns the points of a cut into cells with project coordinates, then, for a cell whose map pixel
 * is already known, gives the clipped square on the picture.
 */
#include "threed/WebMapSliceCells.h"

#include <algorithm>

namespace threed {

std::vector<SliceCell> NonZeroSliceCells(const CutGrid& grid, const SliceCellPlacement& placement) {
  const SliceCellPlacement& p = placement;
  std::vector<SliceCell> cells;
  const int32_t rows = grid.PointsY();
  for (int32_t i = 1; i <= grid.PointsX(); ++i) {
    const double x = p.Left + (i - 1) * p.Dx;
    for (int32_t j = 1; j <= rows; ++j) {
      // Only the value comes from the mirrored row; y still follows j. With 5 rows, j = 1 reads
      // row 5 and lies at Top.
      const int32_t value = grid(i, p.Flipped ? rows - j + 1 : j);
      if (value != 0) cells.push_back({i, x, p.Top - (j - 1) * p.Dy, value});
    }
  }
  return cells;
}

SliceCellSquare SliceCellSquareAt(platform::Point at, int32_t shift, int32_t size, int32_t width, int32_t height) {
  const platform::Point corner{at.x - shift, at.y - shift};
  SliceCellSquare cell;
  cell.Drawn = corner.x > 0 && corner.y > 0 && corner.x < width && corner.y < height;
  // The cut at the edges is made even when Drawn is false; the square may then have its right side
  // left of its corner.
  cell.Square = {corner.x, corner.y, std::min(corner.x + size, width), std::min(corner.y + size, height)};
  return cell;
}

}  // namespace threed
