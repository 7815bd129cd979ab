/*
 * Computes travel times on square rings that grow outward from a source node. On each side of a
 * ring, local minima of the inner line seed the new line, two opposite sweeps spread the times
 * from there, and a head wave along a slowness contrast triggers further sweeps back across
 * earlier lines. From ring 3 on a stored time can only get smaller, so sides and sweeps may visit
 * a node repeatedly. Ring number, threshold and side flags are shared members, so InitCellSquare
 * has to run before ExpandCellRing.
 */
#include "modelling/CellTravelTimeSolver.h"

#include <algorithm>
#include <cmath>

namespace modelling {
void CellTravelTimeSolver::Solve(GridNode source) {
  // Later steps store a time only if it is below the node's present one, so times left from an
  // earlier run would block new ones.
  FillTravelTimes(grid_);
  InitCellSquare(source);
  do {
    // InitCellSquare leaves the ring number at 2, so this starts with ring 3. The loop ends after
    // the first ring with no side inside the grid.
    ++ring_;
    ExpandCellRing(source);
  } while (ringProcessed_);
}

// Cell (x, z) has the corners (x, z) and (x + 1, z + 1); an index of -1 means cell 0.
double CellTravelTimeSolver::Cell(int32_t x, int32_t z) const {
  return grid_.SlownessAt({std::max(x, 0), std::max(z, 0)});
}

// The cell on the far side of the edge p-q from the given cell.
double CellTravelTimeSolver::CellBeyondEdge(GridNode p, GridNode q, GridNode cell) const {
  if (p.X == q.X) {  // an edge along z lies between the cells x - 1 and x
    const int32_t z = std::min(p.Z, q.Z);
    // For an edge on x = 5, cell 5 leads to cell 4 and cell 4 to cell 5.
    return cell.X == p.X ? Cell(p.X - 1, z) : Cell(p.X, z);
  }
  const int32_t x = std::min(p.X, q.X);  // an edge along x lies between the cells z - 1 and z
  return cell.Z == p.Z ? Cell(x, p.Z - 1) : Cell(x, p.Z);
}

double CellTravelTimeSolver::HeadWaveStep(double t, double s1, double s2) const {
  return t + grid_.h * std::min(s1, s2);
}

// The head wave along the edge between two neighbouring nodes, with the smaller slowness of the
// two cells beside it.
double CellTravelTimeSolver::HeadWaveAcross(GridNode from, GridNode to) const {
  if (from.X == to.X) {
    const int32_t z = std::min(from.Z, to.Z);
    return HeadWaveStep(T(from), Cell(from.X - 1, z), Cell(from.X, z));
  }
  const int32_t x = std::min(from.X, to.X);
  return HeadWaveStep(T(from), Cell(x, from.Z - 1), Cell(x, from.Z));
}

CellTravelTimeSolver::StencilResult CellTravelTimeSolver::CellStencil(double a, double b, double c, double d,
                                                                      double e, double f) {
  const double h = grid_.h;
  double candidates[6] = {UnsetTravelTime, UnsetTravelTime, UnsetTravelTime,
                          UnsetTravelTime, UnsetTravelTime, UnsetTravelTime};
  // Circular and plane fronts are tried only where both neighbours are later than the near-source
  // threshold; closer in, candidates 3 to 5 decide alone.
  if (b > tau_ && c > tau_) {
    const TravelTimeStencils::Fit fit = stencils_.CircularWavefront(a, b, c, d);
    if (fit.Accepted) {
      candidates[0] = fit.Time;
    } else {
      // Plane waves through the edges A-B and A-C. The limit h * d / sqrt(2) makes the ray cross
      // the edge between its two nodes and keeps the root's argument positive. With h * d = 1 and
      // b - a = 0.6 the time is b + 0.8.
      const double g = 0.7071068 * h * d;
      if (b - a >= 0 && b - a <= g) candidates[1] = b + std::sqrt(h * h * d * d - (b - a) * (b - a));
      if (c - a >= 0 && c - a <= g) candidates[2] = c + std::sqrt(h * h * d * d - (c - a) * (c - a));
    }
  }
  candidates[3] = b + h * std::min(d, e);
  candidates[4] = c + h * std::min(d, f);
  candidates[5] = a + 1.4142135 * h * d;
  StencilResult result;
  int winner = -1;
  for (int k = 0; k < 6; ++k) {
    if (candidates[k] < result.Time) {
      result.Time = candidates[k];
      winner = k;
    }
  }
  // Equal slowness on both sides of the edge is no contrast, so such a win does not trigger extra
  // sweeps.
  result.HeadWave = (winner == 3 && d != e) || (winner == 4 && d != f);
  return result;
}

CellTravelTimeSolver::StencilResult CellTravelTimeSolver::StencilAt(GridNode d, GridNode a, GridNode b,
                                                                    GridNode c) {
  // A and D are diagonal, so the smaller index in each direction names the cell between them.
  const GridNode cell{std::min(a.X, d.X), std::min(a.Z, d.Z)};
  return CellStencil(T(a), T(b), T(c), Cell(cell.X, cell.Z), CellBeyondEdge(b, d, cell), CellBeyondEdge(c, d, cell));
}

void CellTravelTimeSolver::StoreStencil(GridNode d, GridNode a, GridNode b, GridNode c) {
  // Overwrites whatever the node holds, unlike the sweeps, which only lower a time.
  grid_.TimeAt(d) = static_cast<float>(StencilAt(d, a, b, c).Time);
}

// The source must lie in 1..NXn and 1..NZn, because ring 1 is stored without a range check. The
// threshold is set before the first stencil reads it, and the axis nodes come before the corners,
// which use them as B and C.
void CellTravelTimeSolver::InitCellSquare(GridNode source) {
  ring_ = 1;
  grid_.TimeAt(source) = 0.0F;
  tau_ = grid_.h * 2.83 * grid_.SlownessAt(source);
  const GridNode axis[] = {{source.X + 1, source.Z}, {source.X - 1, source.Z},
                           {source.X, source.Z + 1}, {source.X, source.Z - 1}};
  for (const GridNode n : axis) grid_.TimeAt(n) = static_cast<float>(HeadWaveAcross(source, n));
  const GridNode corners[] = {{source.X + 1, source.Z - 1}, {source.X + 1, source.Z + 1},
                              {source.X - 1, source.Z - 1}, {source.X - 1, source.Z + 1}};
  for (const GridNode d : corners) StoreStencil(d, source, {d.X, source.Z}, {source.X, d.Z});
  ring_ = 2;
  RingTwoSide(source, XSide, +1);
  RingTwoSide(source, XSide, -1);
  RingTwoSide(source, ZSide, +1);
  RingTwoSide(source, ZSide, -1);
  constexpr int32_t kSigns[4][2] = {{+1, +1}, {+1, -1}, {-1, +1}, {-1, -1}};
  for (const auto& sign : kSigns) {
    // The corners follow the sides because they take the nodes beside the axis as B and C. Near a
    // model edge the corner is pulled back into the grid: source X = 1 gives 0 instead of -1.
    const int32_t x = std::clamp(source.X + 2 * sign[0], 0, grid_.NXn + 1);
    const int32_t z = std::clamp(source.Z + 2 * sign[1], 0, grid_.NZn + 1);
    StoreStencil({x, z}, {x - sign[0], z - sign[1]}, {x, z - sign[1]}, {x - sign[0], z});
  }
}

// The side of ring 2 at two spacings from the source: its axis node by the head wave from the
// ring-1 node behind it, then the two nodes beside the axis node.
void CellTravelTimeSolver::RingTwoSide(GridNode source, GridSide side, int32_t direction) {
  const int32_t line = side.AlongZ ? source.X : source.Z;
  const int32_t axis = side.AlongZ ? source.Z : source.X;
  const int32_t innerLine = line + direction;
  const int32_t newLine = line + 2 * direction;
  if (newLine < 0 || newLine > side.LastLine(grid_) + 1) return;
  const GridNode a = side.Node(innerLine, axis);
  const GridNode b = side.Node(newLine, axis);
  grid_.TimeAt(b) = static_cast<float>(HeadWaveAcross(a, b));
  for (const int32_t beside : {axis + 1, axis - 1}) {
    StoreStencil(side.Node(newLine, beside), a, b, side.Node(innerLine, beside));
  }
}

void CellTravelTimeSolver::ExpandCellRing(GridNode source) {
  ringProcessed_ = false;
  // The range leaves out the ring's corners, which the sweeps can reach as first - 1 and last + 1.
  // Source Z = 10 and ring 3 give 8..12, with corners at 7 and 13.
  const int32_t zFirst = std::max(source.Z - ring_, 0) + 1;
  const int32_t zLast = std::min(source.Z + ring_, grid_.NZn + 1) - 1;
  if (source.X + ring_ <= grid_.NXn + 1) {
    ExpandSide(XSide, source.X, source.X + ring_ - 1, source.X + ring_, zFirst, zLast, -1);
  }
  if (source.X - ring_ >= 0) {
    ExpandSide(XSide, source.X, source.X - ring_ + 1, source.X - ring_, zFirst, zLast, +1);
  }
  const int32_t xFirst = std::max(source.X - ring_, 0) + 1;
  const int32_t xLast = std::min(source.X + ring_, grid_.NXn + 1) - 1;
  if (source.Z + ring_ <= grid_.NZn + 1) {
    ExpandSide(ZSide, source.Z, source.Z + ring_ - 1, source.Z + ring_, xFirst, xLast, -1);
  }
  if (source.Z - ring_ >= 0) {
    ExpandSide(ZSide, source.Z, source.Z - ring_ + 1, source.Z - ring_, xFirst, xLast, +1);
  }
}

// One side of the ring; reSweepDirection is the first direction of a re-sweep, toward the source.
void CellTravelTimeSolver::ExpandSide(GridSide side, int32_t sourceLine, int32_t innerLine, int32_t newLine,
                                      int32_t first, int32_t last, int32_t reSweepDirection) {
  // Both following steps read these marks, and the sweep starts from the times that HeadWaveMinima
  // stores.
  extrema_.Mark(grid_, side, innerLine, first, last);
  HeadWaveMinima(side, innerLine, newLine, first, last);
  sideHeadWave_ = false;
  CellSweep(side, innerLine, newLine, first, last);
  if (sideHeadWave_ && iterations_ > 0) ReSweep(side, sourceLine, newLine, first, last, reSweepDirection);
  ringProcessed_ = true;
}

void CellTravelTimeSolver::HeadWaveMinima(GridSide side, int32_t innerLine, int32_t newLine, int32_t first,
                                          int32_t last) {
  for (int32_t i = first; i <= last; ++i) {
    if (!extrema_.IsMinimum(i)) continue;
    const double t = HeadWaveAcross(side.Node(innerLine, i), side.Node(newLine, i));
    float& target = side.T(grid_, newLine, i);
    if (t < target) target = static_cast<float>(t);
  }
}

void CellTravelTimeSolver::CellSweep(GridSide side, int32_t innerLine, int32_t newLine, int32_t first,
                                     int32_t last) {
  const int32_t lastPosition = side.LastPosition(grid_);
  // Evaluates the stencil for the new node `to` from the new node `from`; true when a head wave
  // along a contrast gave it a smaller time.
  const auto improve = [&](int32_t from, int32_t to) {
    const StencilResult r =
        StencilAt(side.Node(newLine, to), side.Node(innerLine, from), side.Node(newLine, from), side.Node(innerLine, to));
    float& target = side.T(grid_, newLine, to);
    if (!(r.Time < target)) return false;
    target = static_cast<float>(r.Time);
    sideChanged_ = true;
    return r.HeadWave;
  };
  const auto headWaveTo = [&](int32_t from, int32_t to) {
    const double t = HeadWaveAcross(side.Node(newLine, from), side.Node(newLine, to));
    float& target = side.T(grid_, newLine, to);
    if (!(t < target)) return false;
    target = static_cast<float>(t);
    return true;
  };
  int32_t i = first;
  while (i <= last) {
    // Each run goes from a minimum to the node before the next one. With minima at 3 and 7, this
    // pass computes 4, 5, 6 from 3 and 8 onward from 7; the downward pass computes 6, 5, 4 from 7
    // and 2 downward from 3.
    if (extrema_.IsMinimum(i)) {
      while (i <= last && !extrema_.IsMinimum(i + 1)) {
        if (improve(i, i + 1) && newLine > 0) {
          sideHeadWave_ = true;
          // The condition does the work: the head wave runs on along the new line while it lowers
          // the next node, at most to last + 1.
          for (int32_t j = i + 1; j <= lastPosition && headWaveTo(j, j + 1) && j + 1 <= last; ++j) {
          }
        }
        ++i;
      }
    }
    ++i;
  }
  i = last;
  while (i >= first) {
    if (extrema_.IsMinimum(i)) {
      while (i >= first && !extrema_.IsMinimum(i - 1)) {
        if (improve(i, i - 1) && i > 1 && newLine > 0) {
          sideHeadWave_ = true;
          for (int32_t j = i - 1; j - 1 >= first && headWaveTo(j, j - 1); --j) {
          }
        }
        --i;
      }
    }
    --i;
  }
}

// Sweeps the lines of the ring back toward the source and out again after a head wave along a
// contrast, each pass starting from the last line where a head wave arose.
void CellTravelTimeSolver::ReSweep(GridSide side, int32_t sourceLine, int32_t newLine, int32_t first,
                                   int32_t last, int32_t direction) {
  const int32_t lastLine = side.LastLine(grid_);
  // The count rises at the start of each pass, so iterations_ = 4 allows three passes, while 1 and
  // 2 both allow one.
  int32_t passes = 1;
  int32_t current = newLine;
  int32_t restartLine = newLine;
  bool headWaveSeen = false;
  bool stillChanging = false;
  do {
    ++passes;
    headWaveSeen = false;
    stillChanging = false;
    const int32_t target = std::clamp(sourceLine + (ring_ - 1) * direction, 1, lastLine);
    for (int32_t line = current; line != target; line += direction) {
      const int32_t next = line + direction;
      if (next < 0 || next > lastLine + 1) break;
      // The line just improved now serves as the inner line, so its minima are marked afresh.
      extrema_.Mark(grid_, side, line, first, last);
      HeadWaveMinima(side, line, next, first, last);
      sideChanged_ = false;
      sideHeadWave_ = false;
      CellSweep(side, line, next, first, last);
      if (sideHeadWave_) {
        restartLine = next;
        headWaveSeen = true;
      }
      if (sideChanged_) stillChanging = true;
      // A line on which the sweep lowered nothing ends the pass early.
      if (next == target || !sideChanged_) break;
    }
    direction = -direction;
    current = restartLine;
  } while (passes < iterations_ && headWaveSeen && stillChanging);
  const auto made = static_cast<std::size_t>(passes - 1);
  if (reSweepsByPasses_.size() <= made) reSweepsByPasses_.resize(made + 1, 0);
  ++reSweepsByPasses_[made];
}

}  // namespace modelling
