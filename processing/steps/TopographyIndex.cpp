/*
 * Interpolates a height at a position from scattered points, weighting the nearest point of each
 * quadrant by its inverse distance. The constructor sorts the point indices into a uniform grid,
 * where cellStart_ marks each cell's range in order_. Queries only read these arrays, searching
 * outwards from the position's cell until no nearer point can follow.
 */
#include "processing/steps/TopographyIndex.h"

#include <algorithm>
#include <cmath>

namespace processing {
namespace {

// Whether point p lies in quadrant q around (x, y): 0 right and above, 1 right and below, 2 left
// and below, 3 left and above (right and above including the lines through the position).
bool InQuadrant(const SurfacePoint& p, int q, double x, double y) {
  // The four cases exclude each other, so no point is weighted in two quadrants.
  const bool right = p.X >= x;
  const bool above = p.Y >= y;
  return q == 0 ? right && above : q == 1 ? right && !above : q == 2 ? !right && !above : !right && above;
}

}  // namespace

TopographyIndex::TopographyIndex(const std::vector<SurfacePoint>& points) : points_(points) {
  const auto n = static_cast<int32_t>(points.size());
  if (n == 0) {
    // Two equal bounds describe one empty cell.
    cellStart_.assign(2, 0);
    return;
  }
  double maxX = points[0].X, maxY = points[0].Y;
  minX_ = points[0].X, minY_ = points[0].Y;
  for (const SurfacePoint& p : points) {
    minX_ = std::min(minX_, p.X), maxX = std::max(maxX, p.X);
    minY_ = std::min(minY_, p.Y), maxY = std::max(maxY, p.Y);
  }
  // About one point a cell, the cells as square as the extents allow.
  const double width = maxX - minX_, height = maxY - minY_;
  if (width > 0 && height > 0) {
    // For example, 100 points over 200 by 50 give sqrt(400) = 20 columns and 5 rows, so cells of
    // 10 by 10.
    columns_ = static_cast<int32_t>(std::clamp(std::round(std::sqrt(n * width / height)), 1.0, static_cast<double>(n)));
    rows_ = std::max<int32_t>(1, n / columns_);
  } else if (width > 0) {
    columns_ = n;
  } else if (height > 0) {
    rows_ = n;
  }
  // A zero extent gets cell size 1, which keeps Column and Row from dividing by zero.
  cellWidth_ = width > 0 ? width / columns_ : 1;
  cellHeight_ = height > 0 ? height / rows_ : 1;
  const size_t cells = static_cast<size_t>(columns_) * static_cast<size_t>(rows_);
  std::vector<int32_t> cellOf(static_cast<size_t>(n));
  cellStart_.assign(cells + 1, 0);
  for (int32_t i = 0; i < n; ++i) {
    const SurfacePoint& p = points[static_cast<size_t>(i)];
    cellOf[static_cast<size_t>(i)] = Row(p.Y) * columns_ + Column(p.X);
    // Counted one place further on, so that the running sum leaves each cell's start at its own
    // index: counts 2, 0, 3 become 0, 2, 2, 5.
    ++cellStart_[static_cast<size_t>(cellOf[static_cast<size_t>(i)]) + 1];
  }
  for (size_t c = 1; c <= cells; ++c) cellStart_[c] += cellStart_[c - 1];
  order_.resize(static_cast<size_t>(n));
  std::vector<int32_t> next(cellStart_.begin(), cellStart_.end() - 1);
  for (int32_t i = 0; i < n; ++i) order_[static_cast<size_t>(next[static_cast<size_t>(cellOf[static_cast<size_t>(i)])]++)] = i;
}

int32_t TopographyIndex::Column(double x) const {
  // Clamped before the cast, so that far positions cannot overflow and the point at the right edge
  // falls into the last column.
  return static_cast<int32_t>(std::clamp(std::floor((x - minX_) / cellWidth_), 0.0, static_cast<double>(columns_ - 1)));
}

int32_t TopographyIndex::Row(double y) const {
  return static_cast<int32_t>(std::clamp(std::floor((y - minY_) / cellHeight_), 0.0, static_cast<double>(rows_ - 1)));
}

void TopographyIndex::TakeCell(int32_t col, int32_t row, int q, double x, double y, bool squared, Nearest& best) const {
  const size_t cell = static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(col);
  for (int32_t k = cellStart_[cell]; k < cellStart_[cell + 1]; ++k) {
    const int32_t i = order_[static_cast<size_t>(k)];
    const SurfacePoint& p = points_[static_cast<size_t>(i)];
    if (!InQuadrant(p, q, x, y)) continue;
    const double s = (p.X - x) * (p.X - x) + (p.Y - y) * (p.Y - y);
    const double d = squared ? s : std::sqrt(s);
    // Equal distances go to the lower index, so the result does not depend on the order in which
    // cells are visited.
    if (d < best.d || (d == best.d && best.point >= 0 && i < best.point)) best = {d, i};
  }
}

TopographyIndex::Nearest TopographyIndex::NearestInQuadrant(int q, double x, double y, bool squared) const {
  // The cells that may hold points of the quadrant: from the position's cell towards its side.
  const int32_t cx = Column(x), cy = Row(y);
  const bool right = q == 0 || q == 1, above = q == 0 || q == 3;
  const int32_t colReach = right ? columns_ - 1 - cx : cx;
  const int32_t rowReach = above ? rows_ - 1 - cy : cy;
  const int32_t colStep = right ? 1 : -1, rowStep = above ? 1 : -1;
  // The cells of ring r lie beyond the cell borders r cells away from the position's cell (a
  // hair less, for the rounding of the cell a point was put in).
  const double slack = 1e-9 * (std::abs(x) + std::abs(y) + std::abs(minX_) + std::abs(minY_) + cellWidth_ + cellHeight_);
  const auto gap = [slack](double border, double position, bool beyond) {
    return std::max((beyond ? border - position : position - border) - slack, 0.0);
  };
  Nearest best;
  for (int32_t r = 0; r <= std::max(colReach, rowReach); ++r) {
    double bound = 1e300;
    if (r <= colReach) {
      // The near border of the ring's column: from cx = 4 at r = 2 it is 6 going right, but 3
      // going left, the right side of column 2.
      const int32_t border = right ? cx + r : cx - r + 1;
      bound = std::min(bound, gap(minX_ + border * cellWidth_, x, right));
    }
    if (r <= rowReach) {
      const int32_t border = above ? cy + r : cy - r + 1;
      bound = std::min(bound, gap(minY_ + border * cellHeight_, y, above));
    }
    // Strictly less, because a point at exactly the bound could still win by its lower index. A
    // squared best distance needs the squared bound.
    if (best.point >= 0 && best.d < (squared ? bound * bound : bound)) break;
    if (r <= colReach) {
      // This loop takes the corner cell and the next one stops short of it. Ring 2 is thus (2,0),
      // (2,1), (2,2), then (0,2), (1,2).
      for (int32_t j = 0; j <= std::min(r, rowReach); ++j) TakeCell(cx + colStep * r, cy + rowStep * j, q, x, y, squared, best);
    }
    if (r <= rowReach) {
      for (int32_t i = 0; i < std::min(r, colReach + 1); ++i) TakeCell(cx + colStep * i, cy + rowStep * r, q, x, y, squared, best);
    }
  }
  return best;
}

// Heights 10 at distance 1 and 20 at distance 3 give 12.5, or 11 with squared distances.
float TopographyIndex::Interpolate(double x, double y, bool squaredDistances) const {
  double weighted = 0;
  double weights = 0;
  for (int q = 0; q < 4; ++q) {
    const Nearest nearest = NearestInQuadrant(q, x, y, squaredDistances);
    if (nearest.point < 0) continue;
    const double z = points_[static_cast<size_t>(nearest.point)].Z;
    // A point at the position itself gives its own height, which also avoids the division by zero
    // below.
    if (nearest.d == 0) return static_cast<float>(z);
    weighted += z / nearest.d;
    weights += 1 / nearest.d;
  }
  return weights > 0 ? static_cast<float>(weighted / weights) : 0.0F;
}

}  // namespace processing
