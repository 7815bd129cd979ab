/*
 * Estimates a pick time at each grid point of a span as a weighted mean over the nearest support
 * points, at most five. The support points are first sorted into square cells; a query then
 * searches rings of cells outwards and stops once no further ring can improve its list. The
 * interpolation builds this index once and passes each neighbour list on to the estimate.
 */
#include "threed/PickInterpolation3D.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace threed {

namespace {

constexpr int32_t kNearestCount = 5;
// The index aims at about two support points per cell.
constexpr double kPointsPerCell = 2.0;
// Cell numbers of far-away query points are held within this many cells of the index.
constexpr double kFarCells = 1e9;

// Equal distances are ordered by index, so the neighbours chosen do not depend on the order in
// which cells are visited.
bool Before(const NearestSupportPoints::Neighbour& a, const NearestSupportPoints::Neighbour& b) {
  return a.Distance < b.Distance || (a.Distance == b.Distance && a.Index < b.Index);
}

// Keeps the k best of the neighbours offered, best first.
void Offer(std::vector<NearestSupportPoints::Neighbour>& best, size_t k, NearestSupportPoints::Neighbour candidate) {
  // A full list takes a candidate only if it beats the worst entry, which then makes room. The
  // list stays sorted, so its last distance is the one the ring search can stop on. k must be at
  // least 1, since back() needs an entry.
  if (best.size() == k && !Before(candidate, best.back())) return;
  if (best.size() == k) best.pop_back();
  best.insert(std::upper_bound(best.begin(), best.end(), candidate, Before), candidate);
}

}  // namespace

double PickSmoothingFactor(int32_t choice) {
  switch (choice) {
    case 0: return 1.7;
    case 2: return 1.2;
    default: return 1.5;
  }
}

PickGridSpan PickAreaSpan(PickGridSpan grid, double xmin, double xmax, double ymin, double ymax) {
  const auto index = [](double c, double origin, double increment) {
    // Grid numbers count from 1 and the fraction is cut off: with origin 100 and increment 25, 160
    // gives trunc(2.4) + 1 = 3. The increment must not be zero.
    return static_cast<int32_t>(std::trunc((c - origin) / increment)) + 1;
  };
  grid.FirstX = index(xmin, grid.OriginX, grid.IncrementX);
  grid.LastX = index(xmax, grid.OriginX, grid.IncrementX);
  grid.FirstY = index(ymin, grid.OriginY, grid.IncrementY);
  grid.LastY = index(ymax, grid.OriginY, grid.IncrementY);
  return grid;
}

NearestSupportPoints::NearestSupportPoints(const std::vector<PickSupportPoint>& points) : points_(points) {
  // Without points no cells are built; Find returns before it would need them.
  if (points.empty()) return;
  double x1 = points[0].X, y1 = points[0].Y;
  x0_ = x1;
  y0_ = y1;
  for (const PickSupportPoint& p : points) {
    x0_ = std::min(x0_, p.X);
    x1 = std::max(x1, p.X);
    y0_ = std::min(y0_, p.Y);
    y1 = std::max(y1, p.Y);
  }
  const double width = x1 - x0_, height = y1 - y0_;
  const double cells = std::max(1.0, static_cast<double>(points.size()) / kPointsPerCell);
  // Square cells over the extent; a line of points gets its cells along the line.
  double side = 1.0;
  if (width > 0 && height > 0) {
    // 200 points over 100 by 400 aim at 100 cells: the side is sqrt(40000 / 100) = 20, which makes
    // 5 columns and 20 rows.
    side = std::sqrt(width * height / cells);
  } else if (width > 0 || height > 0) {
    side = std::max(width, height) / cells;
  }
  cellWidth_ = cellHeight_ = side;
  columns_ = std::clamp(static_cast<int32_t>(std::ceil(width / side)), 1, 1 << 15);
  rows_ = std::clamp(static_cast<int32_t>(std::ceil(height / side)), 1, 1 << 15);
  // Where the number of columns or rows was capped, the cells grow so that they still cover the
  // whole extent.
  cellWidth_ = std::max(side, width / columns_);
  cellHeight_ = std::max(side, height / rows_);

  const auto cellOf = [this](const PickSupportPoint& p) {
    // A point on the far edge can get the number columns_, one too many; the clamp puts it in the
    // last cell.
    const auto cx = std::clamp(static_cast<int32_t>((p.X - x0_) / cellWidth_), 0, columns_ - 1);
    const auto cy = std::clamp(static_cast<int32_t>((p.Y - y0_) / cellHeight_), 0, rows_ - 1);
    return cy * columns_ + cx;
  };
  // A counting sort: each count is stored one place up, so that after the running sum cell c owns
  // the entries from cellStart_[c] up to, but not including, cellStart_[c + 1]. Counts 2, 0, 3
  // become 0, 2, 2, 5.
  cellStart_.assign(static_cast<size_t>(columns_) * rows_ + 1, 0);
  for (const PickSupportPoint& p : points) ++cellStart_[static_cast<size_t>(cellOf(p)) + 1];
  for (size_t c = 1; c < cellStart_.size(); ++c) cellStart_[c] += cellStart_[c - 1];
  cellPoints_.resize(points.size());
  // The copy moves on as cells fill, leaving cellStart_ intact for the searches.
  std::vector<int32_t> fill(cellStart_.begin(), cellStart_.end() - 1);
  for (size_t i = 0; i < points.size(); ++i) {
    cellPoints_[static_cast<size_t>(fill[static_cast<size_t>(cellOf(points[i]))]++)] = static_cast<int32_t>(i);
  }
}

void NearestSupportPoints::Find(double x, double y, int32_t k, std::vector<Neighbour>& nearest) const {
  nearest.clear();
  const auto want = static_cast<size_t>(std::min<int64_t>(k, static_cast<int64_t>(points_.size())));
  if (want == 0) return;
  // The query may lie outside the index; floor gives -1 just before the first cell, where a plain
  // cast would give 0. Clamping first keeps the value within the integer's range.
  const auto cx = static_cast<int64_t>(std::floor(std::clamp((x - x0_) / cellWidth_, -kFarCells, kFarCells)));
  const auto cy = static_cast<int64_t>(std::floor(std::clamp((y - y0_) / cellHeight_, -kFarCells, kFarCells)));
  const auto visitCell = [&](int64_t i, int64_t j) {
    if (i < 0 || j < 0 || i >= columns_ || j >= rows_) return;
    const size_t cell = static_cast<size_t>(j * columns_ + i);
    for (int32_t n = cellStart_[cell]; n < cellStart_[cell + 1]; ++n) {
      const int32_t index = cellPoints_[static_cast<size_t>(n)];
      const PickSupportPoint& p = points_[static_cast<size_t>(index)];
      const double dx = p.X - x, dy = p.Y - y;
      Offer(nearest, want, {index, std::sqrt(dx * dx + dy * dy)});
    }
  };
  // Rings of cells around the query's cell, from the first that reaches the index to the last.
  const auto gap = [](int64_t c, int64_t count) { return c < 0 ? -c : c >= count ? c - count + 1 : 0; };
  // With 10 columns, cx = -3 and cx = 12 both have a gap of 3, so the rings that cannot touch the
  // index are skipped.
  const int64_t firstRing = std::max(gap(cx, columns_), gap(cy, rows_));
  const int64_t lastRing = std::max({cx, columns_ - 1 - cx, cy, rows_ - 1 - cy});
  // A point of ring r lies at least r - 1 whole cells away; kept a little short for rounding.
  const double ringStep = std::min(cellWidth_, cellHeight_) * (1.0 - 1e-9);
  for (int64_t r = firstRing; r <= lastRing; ++r) {
    // With cells of 10 and a worst distance of 15, ring 2 is still searched (15 is not below 10)
    // and ring 3 ends the search (15 is below 20). The comparison is strict so that an equally
    // distant point with a smaller index is still found.
    if (nearest.size() == want && r >= 1 && nearest.back().Distance < static_cast<double>(r - 1) * ringStep) break;
    // Ring 0 is a single cell; the loops below would visit it twice and offer its points twice.
    if (r == 0) {
      visitCell(cx, cy);
      continue;
    }
    for (int64_t i = std::max<int64_t>(cx - r, 0); i <= std::min<int64_t>(cx + r, columns_ - 1); ++i) {
      visitCell(i, cy - r);
      visitCell(i, cy + r);
    }
    // The corners were visited with the rows above, so the columns leave them out.
    for (int64_t j = std::max<int64_t>(cy - r + 1, 0); j <= std::min<int64_t>(cy + r - 1, rows_ - 1); ++j) {
      visitCell(cx - r, j);
      visitCell(cx + r, j);
    }
  }
}

double EstimatePickTime(const std::vector<PickSupportPoint>& points,
                        const std::vector<NearestSupportPoints::Neighbour>& nearest, PickKernel kernel, double s) {
  if (nearest.empty()) return 0;
  double mean = 0;
  for (const auto& n : nearest) mean += n.Distance;
  mean /= static_cast<double>(nearest.size());
  // All neighbours lie on the query point; a positive mean avoids 0 / 0, each weight becomes 1 and
  // the result is the plain mean of their times.
  if (mean == 0) mean = 0.001;
  double weights = 0, weighted = 0;
  for (const auto& n : nearest) {
    // Distances count relative to their mean, so the reach follows the local point density. A
    // larger s narrows the Gauss kernel but widens the linear one. Linear with distances 1 and 3
    // and s = 1.5: the mean is 2, the weights are 0.67 and 0, and the second point is skipped.
    const double w = kernel == PickKernel::Gauss ? std::exp(-std::pow(s * n.Distance / mean, 2))
                                                 : 1.0 - n.Distance / (mean * s);
    if (kernel == PickKernel::Linear && w <= 0) continue;
    weights += w;
    weighted += w * points[static_cast<size_t>(n.Index)].Time;
  }
  return weights > 0 ? weighted / weights : 0;
}

std::vector<GridPickEstimate> InterpolateSupportPointsOnGrid(const std::vector<PickSupportPoint>& points,
                                                             const PickGridSpan& span, PickKernel kernel, double s) {
  std::vector<GridPickEstimate> result;
  if (points.empty() || span.LastX < span.FirstX || span.LastY < span.FirstY) return result;
  result.reserve(static_cast<size_t>(span.LastX - span.FirstX + 1) * static_cast<size_t>(span.LastY - span.FirstY + 1));
  const NearestSupportPoints index(points);
  std::vector<NearestSupportPoints::Neighbour> nearest;
  // y runs fastest in the result: point (ix, iy) stands at (ix - FirstX) * (LastY - FirstY + 1) +
  // iy - FirstY.
  for (int32_t ix = span.FirstX; ix <= span.LastX; ++ix) {
    const double x = span.OriginX + (ix - 1) * span.IncrementX;
    for (int32_t iy = span.FirstY; iy <= span.LastY; ++iy) {
      const double y = span.OriginY + (iy - 1) * span.IncrementY;
      index.Find(x, y, kNearestCount, nearest);
      result.push_back({x, y, EstimatePickTime(points, nearest, kernel, s)});
    }
  }
  return result;
}

}  // namespace threed
