#include "modelling/ExpandingSquareSolver.h"

#include <algorithm>

namespace modelling {
void ExpandingSquareSolver::Solve(GridNode source) {
  FillTravelTimes(grid_);
  InitExpandingSquare(source);
  do {
    ++ring_;
    ExpandSquareRing(source);
  } while (ringProcessed_);
}

double ExpandingSquareSolver::EdgeAt(GridNode d, GridNode a, GridNode b, GridNode c) const {
  return stencils_.Edge(T(a), S(a), T(b), S(b), T(c), S(c), S(d));
}

double ExpandingSquareSolver::CornerAt(GridNode d, GridNode a, GridNode b, GridNode c) {
  return stencils_.Corner(T(a), S(a), T(b), S(b), T(c), S(c), S(d));
}

void ExpandingSquareSolver::InitExpandingSquare(GridNode source) {
  ring_ = 1;
  grid_.TimeAt(source) = 0.0F;
  const GridNode neighbours[] = {{source.X + 1, source.Z}, {source.X - 1, source.Z},
                                 {source.X, source.Z + 1}, {source.X, source.Z - 1}};
  for (const GridNode n : neighbours) {
    if (n.X < 0 || n.X > grid_.NXn + 1 || n.Z < 0 || n.Z > grid_.NZn + 1) continue;
    grid_.TimeAt(n) = static_cast<float>(grid_.h * 0.5 * (S(source) + S(n)));
  }
  RingCorners(source);
  ring_ = 2;
  RingTwoSide(source, XSide, +1);
  RingTwoSide(source, XSide, -1);
  RingTwoSide(source, ZSide, +1);
  RingTwoSide(source, ZSide, -1);
  RingCorners(source);
}

// The side of ring 2 at two spacings from the source in the given direction: its axis node from
// the ring-1 node behind it, then the two nodes beside the axis node.
void ExpandingSquareSolver::RingTwoSide(GridNode source, GridSide side, int32_t direction) {
  const int32_t line = side.AlongZ ? source.X : source.Z;
  const int32_t axis = side.AlongZ ? source.Z : source.X;
  const int32_t innerLine = line + direction;
  const int32_t newLine = line + 2 * direction;
  if (newLine < 0 || newLine > side.LastLine(grid_) + 1) return;
  const GridNode a = side.Node(innerLine, axis);
  const GridNode d = side.Node(newLine, axis);
  grid_.TimeAt(d) = static_cast<float>(EdgeAt(d, a, side.Node(innerLine, axis - 1), side.Node(innerLine, axis + 1)));
  for (const int32_t beside : {axis + 1, axis - 1}) {
    const GridNode corner = side.Node(newLine, beside);
    grid_.TimeAt(corner) = static_cast<float>(CornerAt(corner, a, d, side.Node(innerLine, beside)));
  }
}

void ExpandingSquareSolver::RingCorners(GridNode source) {
  constexpr int32_t kSigns[4][2] = {{+1, +1}, {-1, +1}, {-1, -1}, {+1, -1}};
  for (const auto& sign : kSigns) {
    const int32_t x = std::clamp(source.X + sign[0] * ring_, 0, grid_.NXn + 1);
    const int32_t z = std::clamp(source.Z + sign[1] * ring_, 0, grid_.NZn + 1);
    const GridNode d{x, z};
    const double t = CornerAt(d, {x - sign[0], z - sign[1]}, {x, z - sign[1]}, {x - sign[0], z});
    if (t < T(d)) grid_.TimeAt(d) = static_cast<float>(t);
  }
}

void ExpandingSquareSolver::ExpandSquareRing(GridNode source) {
  ringProcessed_ = false;
  const int32_t zFirst = std::max(source.Z - ring_ + 1, 0) + 1;
  const int32_t zLast = std::min(source.Z + ring_ - 1, grid_.NZn + 1) - 1;
  if (source.X + ring_ <= grid_.NXn + 1) {
    ExpandSide(XSide, source.X + ring_ - 1, source.X + ring_, zFirst, zLast);
  }
  if (source.X - ring_ >= 0) {
    ExpandSide(XSide, source.X - ring_ + 1, source.X - ring_, zFirst, zLast);
  }
  const int32_t xFirst = std::max(source.X - ring_ + 1, 0) + 1;
  const int32_t xLast = std::min(source.X + ring_ - 1, grid_.NXn + 1) - 1;
  if (source.Z + ring_ <= grid_.NZn + 1) {
    ExpandSide(ZSide, source.Z + ring_ - 1, source.Z + ring_, xFirst, xLast);
  }
  if (source.Z - ring_ >= 0) {
    ExpandSide(ZSide, source.Z - ring_ + 1, source.Z - ring_, xFirst, xLast);
  }
  RingCorners(source);
}

// One side of the ring: the new nodes opposite the minima of the inner line by the edge stencil,
// then the nodes between them by the corner stencil.
void ExpandingSquareSolver::ExpandSide(GridSide side, int32_t innerLine, int32_t newLine, int32_t first,
                                       int32_t last) {
  extrema_.Mark(grid_, side, innerLine, first, last);
  for (int32_t i = first; i <= last; ++i) {
    if (!extrema_.IsMinimum(i)) continue;
    const GridNode d = side.Node(newLine, i);
    grid_.TimeAt(d) = static_cast<float>(
        EdgeAt(d, side.Node(innerLine, i), side.Node(innerLine, i - 1), side.Node(innerLine, i + 1)));
  }
  SideSweep(side, innerLine, newLine, first, last);
  ringProcessed_ = true;
}

void ExpandingSquareSolver::SideSweep(GridSide side, int32_t innerLine, int32_t newLine, int32_t first,
                                      int32_t last) {
  const auto cornerFrom = [&](int32_t from, int32_t to) {
    return CornerAt(side.Node(newLine, to), side.Node(innerLine, from), side.Node(newLine, from),
                    side.Node(innerLine, to));
  };
  // Upward from each minimum to the next one, replacing what the nodes held.
  int32_t i = first;
  do {
    if (extrema_.IsMinimum(i)) {
      while (i <= last && !extrema_.IsMinimum(i + 1)) {
        side.T(grid_, newLine, i + 1) = static_cast<float>(cornerFrom(i, i + 1));
        ++i;
      }
    }
    ++i;
  } while (i < last);
  float& beyondLast = side.T(grid_, newLine, last + 1);
  if (beyondLast == UnsetTravelTime) beyondLast = static_cast<float>(cornerFrom(last, last + 1));
  // Downward from each minimum, keeping the smaller time.
  i = last;
  do {
    if (extrema_.IsMinimum(i)) {
      while (i >= first && !extrema_.IsMinimum(i - 1)) {
        const double t = cornerFrom(i, i - 1);
        float& target = side.T(grid_, newLine, i - 1);
        if (t < target) target = static_cast<float>(t);
        --i;
      }
    }
    --i;
  } while (i > first);
  float& beforeFirst = side.T(grid_, newLine, first - 1);
  if (beforeFirst == UnsetTravelTime) beforeFirst = static_cast<float>(cornerFrom(first, first - 1));
}

}  // namespace modelling
