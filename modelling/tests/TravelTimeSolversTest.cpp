// First-arrival times of the expanding-square and the cell-based solver against straight-ray
// times in a homogeneous grid and the head-wave time of a two-layer grid, and their stencils on
// hand-built cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>

#include "modelling/CellTravelTimeSolver.h"
#include "modelling/ExpandingSquareSolver.h"
#include "modelling/tests/TravelTimeGridFixture.h"

namespace modelling {
namespace {

using testing::HomogeneousGrid;
using testing::NodeDistance;
using testing::TwoLayerGrid;

// Runs both solvers on grids whose first arrivals are known in closed form and compares node by
// node. A solver works on the grid it was constructed with and leaves its times in T, so a test
// solves first and then reads the grid. Nodes count from 1, with guard nodes around them at 0 and
// n + 1. Other tests call the stencils directly with times chosen so that one known candidate
// wins, or compare runs on different numbers of threads. With the spacing and slowness below, one
// step along an axis takes 0.5 * 2 = 1.
constexpr double kH = 0.5;
constexpr float kSlowness = 2.0F;

bool EveryNodeReached(const TravelTimeGrid& grid) {
  for (const float t : grid.T.Values()) {
    // Written as a negated less-than so that a NaN also counts as not reached; t >=
    // UnsetTravelTime would let it pass.
    if (!(t < UnsetTravelTime)) return false;
  }
  return true;
}

// Expected must not be 0, so callers leave out the source node.
double RelativeError(double t, double expected) { return std::abs(t - expected) / expected; }

TEST(ExpandingSquareSolverTest, HomogeneousGridGivesStraightRayTimes) {
  TravelTimeGrid grid = HomogeneousGrid(41, 41, kH, kSlowness);
  const GridNode source{21, 21};
  ExpandingSquareSolver solver(grid, 40);
  solver.Solve(source);
  EXPECT_FLOAT_EQ(grid.T[22][21], kH * kSlowness);
  EXPECT_FLOAT_EQ(grid.T[21][20], kH * kSlowness);
  double worst = 0;
  for (int32_t x = 1; x <= 41; ++x) {
    for (int32_t z = 1; z <= 41; ++z) {
      const int32_t dx = std::abs(x - source.X);
      const int32_t dz = std::abs(z - source.Z);
      const double expected = kSlowness * NodeDistance({x, z}, source, kH);
      const double t = grid.T[x][z];
      // Along the axes and diagonals the solver has to be exact up to float rounding. The lower
      // bound of 1 on the scale keeps a usable tolerance at the source, where the expected time is
      // 0.
      if (dx == 0 || dz == 0 || dx == dz) {
        // Elsewhere the stencils only approximate the circular front, so 2 % is allowed, and nodes
        // within 3 steps of an axis are checked only for being reached.
        EXPECT_NEAR(t, expected, 2e-6 * std::max(expected, 1.0)) << x << "," << z;
      } else if (dx > 3 && dz > 3) {
        worst = std::max(worst, RelativeError(t, expected));
      }
    }
  }
  EXPECT_LE(worst, 0.02);
  EXPECT_TRUE(EveryNodeReached(grid));
}

TEST(ExpandingSquareSolverTest, FitRadiusZeroNeverFitsAndFitsLieWithinTheRadius) {
  TravelTimeGrid grid = HomogeneousGrid(31, 31, kH, kSlowness);
  ExpandingSquareSolver withoutFit(grid, 0);
  withoutFit.Solve({16, 16});
  EXPECT_EQ(withoutFit.AcceptedFits(), 0);
  ExpandingSquareSolver nearFit(grid, 1);
  nearFit.Solve({16, 16});
  ExpandingSquareSolver wideFit(grid, 40);
  wideFit.Solve({16, 16});
  EXPECT_GT(nearFit.AcceptedFits(), 0);
  EXPECT_LT(nearFit.AcceptedFits(), wideFit.AcceptedFits());

  // Exact point-source times around A = (0, 0), B = (h, 0), C = (0, h), D = (h, h); the source
  // lies 0.9 or 1.5 spacings from A, away from D.
  for (const double distance : {0.9, 1.5}) {
    // The factors 0.6 and 0.8 form a unit vector, so the source lies exactly distance * kH from A.
    const double sx = -distance * kH * 0.6;
    const double sz = -distance * kH * 0.8;
    const auto time = [&](double x, double z) { return kSlowness * std::hypot(x - sx, z - sz); };
    TravelTimeStencils radiusOne(kH, 1);
    // From the times at A, B and C the fit finds the source and predicts the time at D. A source
    // 0.9 spacings away is within radius 1, one at 1.5 is not.
    const TravelTimeStencils::Fit fit = radiusOne.CircularWavefront(time(0, 0), time(kH, 0), time(0, kH), kSlowness);
    EXPECT_EQ(fit.Accepted, distance < 1.0) << distance;
    EXPECT_EQ(radiusOne.AcceptedFits(), distance < 1.0 ? 1 : 0);
    TravelTimeStencils radiusTwo(kH, 2);
    const TravelTimeStencils::Fit wide = radiusTwo.CircularWavefront(time(0, 0), time(kH, 0), time(0, kH), kSlowness);
    ASSERT_TRUE(wide.Accepted);
    // The input times are exact for a point source, so the accepted fit must return D's time
    // almost to double precision.
    EXPECT_NEAR(wide.Time, time(kH, kH), 1e-9);
  }
}

TEST(ExpandingSquareSolverTest, SourceOnTheFirstRowReachesTheGuardRowAndEveryNode) {
  TravelTimeGrid grid = HomogeneousGrid(25, 15, kH, kSlowness);
  ExpandingSquareSolver solver(grid, 40);
  solver.Solve({10, 1});
  // The guard row z = 0 lies one step above the source, so its time is 0.5 * 2 = 1.
  EXPECT_FLOAT_EQ(grid.T[10][0], kH * kSlowness);
  EXPECT_TRUE(EveryNodeReached(grid));
  for (int32_t x = 1; x <= 25; ++x) EXPECT_NEAR(grid.T[x][1], kH * kSlowness * std::abs(x - 10), 1e-5);
  for (int32_t z = 1; z <= 15; ++z) EXPECT_NEAR(grid.T[10][z], kH * kSlowness * (z - 1), 1e-5);
}

TEST(ExpandingSquareSolverTest, RingsGoOnPastOneEdgeUntilAllFourSidesAreOutside) {
  struct Case {
    int32_t nxn, nzn;
    GridNode source;
  };
  for (const Case c : {Case{30, 12, {2, 3}}, Case{12, 30, {11, 28}}, Case{20, 20, {10, 10}}}) {
    TravelTimeGrid grid = HomogeneousGrid(c.nxn, c.nzn, kH, kSlowness);
    ExpandingSquareSolver solver(grid, 40);
    solver.Solve(c.source);
    // The guards lie at 0 and n + 1, so they are X, nxn + 1 - X, Z and nzn + 1 - Z steps away. For
    // the 30 by 12 grid with the source at (2, 3) these are 2, 29, 3 and 10; the farthest is 29
    // and the solver stops at ring 30, the first with all its sides outside.
    const int32_t farthestGuard = std::max({c.source.X, c.nxn + 1 - c.source.X, c.source.Z, c.nzn + 1 - c.source.Z});
    EXPECT_EQ(solver.Ring(), farthestGuard + 1);
    EXPECT_TRUE(EveryNodeReached(grid));
    // The corner on the opposite side in both directions, reached only after the rings have passed
    // the nearer edges.
    const GridNode far{c.source.X > c.nxn / 2 ? 1 : c.nxn, c.source.Z > c.nzn / 2 ? 1 : c.nzn};
    EXPECT_LE(RelativeError(grid.TimeAt(far), kSlowness * NodeDistance(far, c.source, kH)), 0.02);
  }
}

TEST(ExpandingSquareSolverTest, FallbackTakesTheCandidateNearestToA) {
  // Where no plane wave fits, the candidate closest to A's time is taken, not the earliest: with A
  // = 3 the edge gives 4.0, which is 1 away, although 1.414 is on offer.
  const TravelTimeStencils plain(1.0, 0);
  // Edge: Q = 1 - 9/4 < 0; candidates 3 + 1, 0 + 0.707107 * 2, 3 + 0.707107 * 2.
  EXPECT_DOUBLE_EQ(plain.Edge(3.0, 1.0, 0.0, 1.0, 3.0, 1.0, 1.0), 4.0);
  // With A = 1.2 the candidates are 2.2, 1.414 and 4.414; the second is only 0.214 away. The
  // expected value uses the stencil's short constant 0.707107, since an exact root would fail the
  // double comparison.
  EXPECT_DOUBLE_EQ(plain.Edge(1.2, 1.0, 0.0, 1.0, 3.0, 1.0, 1.0), 0.707107 * 2.0);
  // Corner: Q = 2 - 4 < 0; candidates 2.6 + 0.707107 * 2, 0 + 0.5 * 2, 2 + 0.5 * 2.
  TravelTimeStencils corner(1.0, 0);
  // The candidates are 4.014, 1 and 3, and 3 is nearest to 2.6.
  EXPECT_DOUBLE_EQ(corner.Corner(2.6, 1.0, 0.0, 1.0, 2.0, 1.0, 1.0), 3.0);
  // A's own candidate 5.914 is 1.414 away, while 3 is 1.5 away.
  EXPECT_DOUBLE_EQ(corner.Corner(4.5, 1.0, 0.0, 1.0, 2.0, 1.0, 1.0), 4.5 + 0.707107 * 2.0);
  EXPECT_DOUBLE_EQ(corner.Corner(0.9, 1.0, 0.0, 1.0, 2.0, 1.0, 1.0), 1.0);
  // With Q > 0 the plane wave.
  EXPECT_DOUBLE_EQ(plain.Edge(1.0, 1.0, 0.5, 1.0, 0.5, 1.0, 1.0), 2.0);
  EXPECT_DOUBLE_EQ(corner.Corner(1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0), 1.0 + std::sqrt(2.0));
}

// A grid large enough that its outer rings run in parts on several threads; its slowness
// varies from node to node, so that every side has many minima, some near the parts' borders.
TravelTimeGrid VariedGrid(int32_t nxn, int32_t nzn) {
  TravelTimeGrid grid = MakeTravelTimeGrid(nxn, nzn, kH);
  // The fixed seed gives the same grid on every call, so a failure can be repeated.
  std::mt19937 random(142);
  std::uniform_real_distribution<float> slowness(0.2F, 2.0F);
  for (int32_t x = 1; x <= nxn; ++x) {
    for (int32_t z = 1; z <= nzn; ++z) grid.S[x][z] = slowness(random);
  }
  // Must follow the loop, which fills only the nodes 1 to n; the guards take their values from
  // these.
  CopySlownessIntoGuards(grid);
  return grid;
}

bool SameTimes(const TravelTimeGrid& a, const TravelTimeGrid& b) {
  const auto x = a.T.Values();
  const auto y = b.T.Values();
  // The comparison is bitwise, with no tolerance: threads may change the speed but not a single
  // bit of a time. The sizes are compared first so that memcmp stays within both arrays.
  return x.size() == y.size() && std::memcmp(x.data(), y.data(), x.size_bytes()) == 0;
}

TEST(ExpandingSquareSolverTest, LargeRingsGiveTheSameTimesOnAnyNumberOfThreads) {
  const TravelTimeGrid varied = VariedGrid(600, 400);
  // Sources on the left, top and right edges and in the middle, so the rings are cut off on
  // different sides.
  for (const GridNode source : {GridNode{1, 200}, GridNode{200, 1}, GridNode{300, 200}, GridNode{600, 133}}) {
    for (const int32_t fitRadius : {1, 40}) {
      // Each solver gets its own copy, since solving writes the times into the grid.
      TravelTimeGrid alone = varied;
      ExpandingSquareSolver one(alone, fitRadius, 1);
      one.Solve(source);
      for (const int threads : {0, 2, 3}) {
        TravelTimeGrid shared = varied;
        ExpandingSquareSolver several(shared, fitRadius, threads);
        several.Solve(source);
        EXPECT_TRUE(SameTimes(shared, alone))
            << source.X << "," << source.Z << " fit " << fitRadius << " threads " << threads;
        // The fits are counted as well, so counts from the parts of a ring must add up to the
        // single-thread number.
        EXPECT_EQ(several.AcceptedFits(), one.AcceptedFits());
      }
    }
  }
  // The second pass of a reflection: the first leg's times as slowness, seeds at time 0, rings
  // again from ring 2.
  TravelTimeGrid firstLeg = varied;
  ExpandingSquareSolver(firstLeg, 40).Solve({300, 1});
  // The slowness has to be taken over before FillTravelTimes resets T, or the first leg's times
  // would be lost.
  firstLeg.S = firstLeg.T;
  FillTravelTimes(firstLeg);
  // Every seventh column gets one seed; 1 + x % 400 stays within the rows 1 to 400.
  for (int32_t x = 1; x <= 600; x += 7) firstLeg.T[x][1 + x % 400] = 0.0F;
  const auto secondPass = [&](int threads) {
    TravelTimeGrid grid = firstLeg;
    ExpandingSquareSolver solver(grid, 40, threads);
    solver.InitExpandingSquare({300, 1});
    // The loop raises the ring before it expands, so setting 1 here makes ring 2 the first one.
    // The loop ends after the first ring that reports nothing processed.
    solver.SetRing(1);
    do {
      solver.SetRing(solver.Ring() + 1);
      solver.ExpandSquareRing({300, 1});
    } while (solver.RingProcessed());
    return grid;
  };
  EXPECT_TRUE(SameTimes(secondPass(0), secondPass(1)));
}

TEST(CellTravelTimeSolverTest, HomogeneousGridGivesAxisTimesAndCornerDiffractions) {
  TravelTimeGrid grid = HomogeneousGrid(41, 41, kH, kSlowness);
  const GridNode source{21, 21};
  CellTravelTimeSolver solver(grid, 40, 1);
  solver.Solve(source);
  // From node 21, 20 steps reach the nodes 1 and 41, so both axes are checked up to the edges.
  for (int32_t d = 1; d <= 20; ++d) {
    const float expected = static_cast<float>(kH * kSlowness * d);
    EXPECT_FLOAT_EQ(grid.T[21 + d][21], expected);
    EXPECT_FLOAT_EQ(grid.T[21 - d][21], expected);
    EXPECT_FLOAT_EQ(grid.T[21][21 + d], expected);
    EXPECT_FLOAT_EQ(grid.T[21][21 - d], expected);
  }
  for (const GridNode corner : {GridNode{22, 22}, GridNode{20, 22}, GridNode{22, 20}, GridNode{20, 20}}) {
    // The expected value uses the factor 1.4142135 of the diffraction candidate; on the diagonal
    // neighbours it equals the straight ray to float precision.
    EXPECT_FLOAT_EQ(grid.TimeAt(corner), static_cast<float>(1.4142135 * kH * kSlowness));
  }
  double worst = 0;
  for (int32_t x = 1; x <= 41; ++x) {
    for (int32_t z = 1; z <= 41; ++z) {
      if (std::abs(x - 21) > 3 && std::abs(z - 21) > 3) {
        const double expected = kSlowness * NodeDistance({x, z}, source, kH);
        // No candidate may beat the straight ray, the fastest path in a homogeneous grid; the
        // small factor only covers float rounding.
        EXPECT_GE(grid.T[x][z], expected * (1 - 1e-6));
        worst = std::max(worst, RelativeError(grid.T[x][z], expected));
      }
    }
  }
  // The plane-wave and head-wave candidates come late near the source, never early.
  EXPECT_LE(worst, 0.03);
  EXPECT_TRUE(EveryNodeReached(grid));
  EXPECT_TRUE(solver.ReSweepsByPasses().empty());  // equal cells never raise the head-wave flag
}

TEST(CellTravelTimeSolverTest, SlowLayerOverFastOneGivesHeadWaveTimesAndReSweeps) {
  constexpr int32_t kLayerCells = 10;
  constexpr float kSlow = 2.0F;
  constexpr float kFast = 1.0F;
  const double thickness = kLayerCells * kH;
  struct Case {
    GridNode source;
    int32_t iterations;
    int mostPasses;  // 0: no re-sweep at all
  };
  // A source on the surface and one 4 cells below it; from the deeper one a re-sweep finds head
  // waves again, so Iterations 3 allows it a second pass.
  for (const Case c : {Case{{11, 1}, 0, 0}, Case{{11, 1}, 1, 1}, Case{{11, 1}, 2, 1}, Case{{70, 5}, 1, 1},
                       Case{{70, 5}, 2, 1}, Case{{70, 5}, 3, 2}}) {
    TravelTimeGrid grid = TwoLayerGrid(141, 40, kH, kLayerCells, kSlow, kFast);
    CellTravelTimeSolver solver(grid, 40, c.iterations);
    // The iteration setting changes the re-sweeps, while the surface times must meet the same 1 %
    // limit for every setting, even 0.
    solver.Solve(c.source);
    // Beyond the crossover distance (about 35 cells) the head wave arrives first.
    const double legs = 2.0 * thickness - (c.source.Z - 1) * kH;
    for (int32_t x = 1; x <= 141; ++x) {
      const double offset = std::abs(x - c.source.X) * kH;
      if (offset < 50 * kH) continue;
      const double headWave = offset * kFast + legs * std::sqrt(kSlow * kSlow - kFast * kFast);
      EXPECT_LE(RelativeError(grid.T[x][1], headWave), 0.01) << x << " iterations " << c.iterations;
      // Guards the test's own assumption that the direct wave is later here: at 50 cells the
      // offset is 25, which gives about 42.3 against 50 for the surface source.
      EXPECT_LT(headWave, offset * kSlow);
    }
    const std::vector<int64_t>& passes = solver.ReSweepsByPasses();
    if (c.mostPasses == 0) {
      EXPECT_TRUE(passes.empty());
      continue;
    }
    // Entry i counts the re-sweeps that took i passes, so the size is the largest number of passes
    // plus one. Entry 0 stays 0 because a re-sweep that runs makes at least one pass.
    ASSERT_EQ(static_cast<int>(passes.size()), c.mostPasses + 1) << c.iterations;
    EXPECT_GT(passes[static_cast<std::size_t>(c.mostPasses)], 0);
    EXPECT_EQ(passes[0], 0);
  }
}

TEST(CellTravelTimeSolverTest, StencilNearTheSourceAndHeadWaveFlag) {
  TravelTimeGrid grid = HomogeneousGrid(9, 9, 1.0, 1.0F);
  CellTravelTimeSolver solver(grid, 0, 1);
  // The stencil is tested without Solve, so the set-up that gives the near-source threshold is
  // called by hand.
  solver.InitCellSquare({5, 5});
  ASSERT_DOUBLE_EQ(solver.NearSourceThreshold(), 2.83);
  // Above the threshold the transmitted wave wins: 3.5 + sqrt(1 - 0.25).
  EXPECT_DOUBLE_EQ(solver.CellStencil(3.0, 3.5, 3.5, 1, 1, 1).Time, 3.5 + std::sqrt(0.75));
  // The same shape at b = c = 2.5 <= 2.83: only head waves (3.5) and the diffraction compete.
  EXPECT_DOUBLE_EQ(solver.CellStencil(2.0, 2.5, 2.5, 1, 1, 1).Time, 2.0 + 1.4142135);
  // The later time 3.5 is above the threshold, but it exceeds A's by 1.5, more than one cell's
  // travel time of 1, so it offers no transmitted wave either.
  EXPECT_DOUBLE_EQ(solver.CellStencil(2.0, 2.5, 3.5, 1, 1, 1).Time, 2.0 + 1.4142135);
  // Head waves: the flag only when the cell beyond the edge differs.
  const CellTravelTimeSolver::StencilResult equal = solver.CellStencil(10.0, 3.0, 8.0, 1, 1, 1);
  EXPECT_DOUBLE_EQ(equal.Time, 4.0);
  EXPECT_FALSE(equal.HeadWave);
  // The cell beyond the edge is faster, so the wave runs along the edge at 0.5: 3 + 0.5 = 3.5.
  const CellTravelTimeSolver::StencilResult contrast = solver.CellStencil(10.0, 3.0, 8.0, 1, 0.5, 1);
  EXPECT_DOUBLE_EQ(contrast.Time, 3.5);
  EXPECT_TRUE(contrast.HeadWave);
  // The mirror case: the early time is now at the third corner, and the last argument is the cell
  // beyond its edge, giving 3 + 0.25.
  const CellTravelTimeSolver::StencilResult other = solver.CellStencil(10.0, 8.0, 3.0, 1, 1, 0.25);
  EXPECT_DOUBLE_EQ(other.Time, 3.25);
  EXPECT_TRUE(other.HeadWave);
}

}  // namespace
}  // namespace modelling
