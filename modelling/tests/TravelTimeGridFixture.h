#pragma once
// Grids for the travel-time solver and ray tests: a homogeneous one and a slow layer over a fast
// half-space.
#include <cmath>
#include <cstdint>

#include "modelling/TravelTimeGrid.h"

namespace modelling::testing {

inline TravelTimeGrid HomogeneousGrid(int32_t nxn, int32_t nzn, double h, float slowness) {
  TravelTimeGrid grid = MakeTravelTimeGrid(nxn, nzn, h);
  grid.S.Fill(slowness);
  return grid;
}

// Cells (and nodes) with z index up to layerCells hold the slow top layer; the fast half-space
// begins at node row layerCells + 1, a depth of layerCells * h below the surface row 1.
inline TravelTimeGrid TwoLayerGrid(int32_t nxn, int32_t nzn, double h, int32_t layerCells, float slow, float fast) {
  TravelTimeGrid grid = MakeTravelTimeGrid(nxn, nzn, h);
  for (int32_t x = 1; x <= nxn; ++x) {
    for (int32_t z = 1; z <= nzn; ++z) grid.S[x][z] = z <= layerCells ? slow : fast;
  }
  CopySlownessIntoGuards(grid);
  return grid;
}

inline double NodeDistance(GridNode a, GridNode b, double h) {
  return h * std::hypot(static_cast<double>(a.X - b.X), static_cast<double>(a.Z - b.Z));
}

}  // namespace modelling::testing
