#pragma once
// The points of a topography file in a grid of cells, so that the nearest point of each
// quadrant around a position is found from the cells near it instead of from every point. The
// result is InterpolateTopography's to the bit: the same quadrants, the same distances, and on
// equal distances the point that comes first in the file.
#include <cstdint>
#include <vector>

#include "processing/steps/TopographySurface.h"

namespace processing {

class TopographyIndex {
 public:
  explicit TopographyIndex(const std::vector<SurfacePoint>& points);

  // InterpolateTopography(points, x, y, squaredDistances).
  float Interpolate(double x, double y, bool squaredDistances) const;

 private:
  struct Nearest {
    double d = 1e20;
    int32_t point = -1;
  };
  // The nearest point of quadrant q (0..3 as InterpolateTopography numbers them) to (x, y).
  Nearest NearestInQuadrant(int q, double x, double y, bool squared) const;
  void TakeCell(int32_t col, int32_t row, int q, double x, double y, bool squared, Nearest& best) const;
  int32_t Column(double x) const;
  int32_t Row(double y) const;

  const std::vector<SurfacePoint>& points_;
  double minX_ = 0, minY_ = 0;
  double cellWidth_ = 1, cellHeight_ = 1;
  int32_t columns_ = 1, rows_ = 1;
  std::vector<int32_t> cellStart_;  // points of cell c: order_[cellStart_[c] .. cellStart_[c + 1])
  std::vector<int32_t> order_;      // point numbers by cell, in file order within a cell
};

}  // namespace processing
