#pragma once
// Small 3D tomography runs for the tests: a grid of n x n x n nodes of spacing d from (0, 0, 0),
// every cell of slowness 1 with a change limit of 50 %, and an exact straight-ray oracle that
// cuts a ray at every cell face it crosses.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "modelling/Tomography3DRun.h"

namespace modelling::testing {

inline Tomography3DRun MakeTomography3DRun(int32_t nx, int32_t ny, int32_t nz, float d) {
  TTomographyRecord p{};
  p.NX = nx - 1;
  p.NY = ny - 1;
  p.NZ = nz - 1;
  p.SpaceIncrement = d;
  p.ModelChangeA = 1.0F;
  p.ModelChangeB = 0.5F;
  p.ModelType = 10;
  Tomography3DRun run;
  SetTomography3DGrid(run, p);
  EXPECT_TRUE(CreateTomography3DCells(run));
  for (Tomography3DCells* cells : {&run.StartSlowness, &run.Slowness, &run.BestSlowness}) {
    std::fill(cells->Values().begin(), cells->Values().end(), 1.0F);
  }
  std::fill(run.ChangeLimit.Values().begin(), run.ChangeLimit.Values().end(), 50.0F);
  run.Iteration = 1;
  return run;
}

// A cell of the oracle's path and the length in it (metres).
struct ExactCellPiece {
  std::array<int32_t, 3> Cell;
  double Length;
};

// The cells of the straight ray from s to r (grid coordinates) with the length in each: the ray
// is cut at every face x, y or z = m + 0.5 between its ends; each piece lies in the cell of its
// midpoint. Pieces shorter than 1e-12 of the ray are dropped.
inline std::vector<ExactCellPiece> ExactCellPieces(const std::array<double, 3>& s, const std::array<double, 3>& r,
                                                  double d) {
  std::vector<double> cuts{0.0, 1.0};
  for (int a = 0; a < 3; ++a) {
    const double lo = std::min(s[a], r[a]), hi = std::max(s[a], r[a]);
    if (hi == lo) continue;
    for (double face = std::floor(lo - 0.5) + 0.5; face <= hi; face += 1) {
      if (face > lo && face < hi) cuts.push_back((face - s[a]) / (r[a] - s[a]));
    }
  }
  std::sort(cuts.begin(), cuts.end());
  const double length = std::sqrt(std::pow(r[0] - s[0], 2) + std::pow(r[1] - s[1], 2) + std::pow(r[2] - s[2], 2));
  std::vector<ExactCellPiece> pieces;
  for (std::size_t m = 0; m + 1 < cuts.size(); ++m) {
    if (cuts[m + 1] - cuts[m] < 1e-12) continue;
    const double t = (cuts[m] + cuts[m + 1]) / 2;
    std::array<int32_t, 3> cell{};
    for (int a = 0; a < 3; ++a) cell[a] = static_cast<int32_t>(std::floor(s[a] + t * (r[a] - s[a]) + 0.5));
    pieces.push_back({cell, (cuts[m + 1] - cuts[m]) * length * d});
  }
  return pieces;
}

}  // namespace modelling::testing
