/*
 * Allocates and resets the slowness and travel-time tables with their border of guard nodes, and
 * marks the local extrema of the times along one grid line. SideExtrema keeps its flags between
 * calls, so IsMinimum answers for the line marked last.
 */
#include "modelling/TravelTimeGrid.h"

#include <algorithm>
#include <cstddef>

namespace modelling {

TravelTimeGrid MakeTravelTimeGrid(int32_t nxn, int32_t nzn, double h) {
  TravelTimeGrid grid;
  grid.NXn = nxn;
  grid.NZn = nzn;
  grid.h = h;
  const auto rows = static_cast<std::size_t>(nxn + 2);
  const auto columns = static_cast<std::size_t>(nzn + 2);
  grid.S.Assign(rows, columns, 0.0F);
  grid.T.Assign(rows, columns, UnsetTravelTime);
  return grid;
}

void CopySlownessIntoGuards(TravelTimeGrid& grid) {
  GridTable& s = grid.S;
  const auto last = static_cast<std::size_t>(grid.NZn + 1);
  // Columns go first, so that the row copies below carry filled ends and the corners are set too:
  // s[0][0] receives s[1][0], which is s[1][1].
  for (std::size_t x = 0; x < s.Rows(); ++x) {
    s[x][0] = s[x][1];
    s[x][last] = s[x][last - 1];
  }
  const auto lastRow = static_cast<std::size_t>(grid.NXn + 1);
  std::copy_n(s[1], s.Columns(), s[0]);
  std::copy_n(s[lastRow - 1], s.Columns(), s[lastRow]);
}

void FillTravelTimes(TravelTimeGrid& grid) { grid.T.Fill(UnsetTravelTime); }

void SideExtrema::Mark(TravelTimeGrid& grid, GridSide side, int32_t line, int32_t first, int32_t last) {
  first_ = first;
  // Room for nodes first - 1 .. last + 1; the buffer grows but never shrinks, and only this part
  // is cleared.
  const auto positions = static_cast<std::size_t>(last - first + 3);
  if (flags_.size() < positions) flags_.resize(positions);
  std::fill(flags_.begin(), flags_.begin() + static_cast<std::ptrdiff_t>(positions), int8_t{0});
  const auto at = [&](int32_t node) { return side.T(grid, line, node); };
  const auto flag = [&](int32_t node) -> int8_t& { return flags_[static_cast<std::size_t>(node - first + 1)]; };
  if (first == last) {
    flag(first) = -1;  // a side of one node has no neighbour to be lower than it
    return;
  }
  if (at(first + 1) >= at(first)) flag(first) = -1;
  if (at(last - 1) >= at(last)) flag(last) = -1;
  for (int32_t node = first + 1; node < last; ++node) {
    const float t = at(node);
    const float below = at(node - 1);
    const float above = at(node + 1);
    // Equal neighbours still make a minimum, so the middle of 5, 5, 5 is flagged -1, while a
    // maximum must exceed both.
    if (below >= t && above >= t) {
      flag(node) = -1;
    } else if (t > below && t > above) {
      flag(node) = 1;
    }
  }
}

}  // namespace modelling
