// Rays traced back from receivers through travel-time tables: node paths and the lengths the
// tomography takes from them, exact sub-node rays against the straight line, smoothing, and rays
// from receivers no time reached.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "modelling/ExpandingSquareSolver.h"
#include "modelling/RayBackTracing.h"
#include "modelling/tests/TravelTimeGridFixture.h"

namespace modelling {
namespace {

using testing::HomogeneousGrid;

// Each test gets a homogeneous 41 by 31 grid already solved for times from this source, then
// traces rays from receivers back to it. Trace puts the source into row 0, so ray k belongs to the
// k-th receiver. A ray is a row of points that starts at the receiver, with a length for each
// point; lengths count node spacings. Rows have a fixed capacity, and a ray that fails to reach
// the source may fill it.
constexpr GridNode kSource{16, 16};

class RayBackTracingTest : public ::testing::Test {
 protected:
  // The times are computed once per test, before its body runs; tests that need unreached nodes
  // overwrite grid_ afterwards.
  RayBackTracingTest() : grid_(HomogeneousGrid(41, 31, 0.5, 2.0F)) { ExpandingSquareSolver(grid_, 40).Solve(kSource); }

  RayPaths Trace(const std::vector<GridNode>& receivers, bool exact) const {
    std::vector<GridNode> nodes{kSource};
    nodes.insert(nodes.end(), receivers.begin(), receivers.end());
    RayPaths rays = AllocateRayPaths(static_cast<int32_t>(nodes.size()), grid_.NXn, grid_.NZn, true);
    if (exact) {
      TraceExactRays(grid_, nodes, rays);
    } else {
      TraceRays(grid_, nodes, rays);
    }
    return rays;
  }

  // The row is longer than the ray, so just the first RayPointCount entries are copied.
  static std::vector<float> Lengths(const RayPaths& rays, int32_t k) {
    const auto& row = rays.PointLengths[static_cast<std::size_t>(k)];
    return {row.begin(), row.begin() + RayPointCount(rays, k)};
  }

  TravelTimeGrid grid_;
};

TEST_F(RayBackTracingTest, StraightAndDiagonalRaysCarryHalfStepsToTheirPoints) {
  const RayPaths rays = Trace({{26, 16}, {6, 16}, {16, 4}, {24, 24}, {10, 10}, kSource}, false);
  for (const int32_t k : {1, 2, 3}) {
    ASSERT_EQ(RayPointCount(rays, k), k == 3 ? 13 : 11) << k;
    // A point carries half of the step on either side of it. An inner point gets 0.5 + 0.5 = 1 and
    // an end point 0.5, so 11 points add up to 9 + 2 * 0.5 = 10.
    std::vector<float> expected(static_cast<std::size_t>(RayPointCount(rays, k)), 1.0F);
    expected.front() = expected.back() = 0.5F;
    EXPECT_EQ(Lengths(rays, k), expected);
    EXPECT_FLOAT_EQ(rays.TotalLengths[static_cast<std::size_t>(k)], k == 3 ? 12.0F : 10.0F);
  }
  for (int32_t p = 1; p <= 11; ++p) {
    // Point 1 is the receiver at X = 26 and point 11 the source at X = 16.
    EXPECT_EQ(rays.Points[1][static_cast<std::size_t>(p - 1)].X, 27 - p);
    EXPECT_EQ(rays.Points[1][static_cast<std::size_t>(p - 1)].Z, 16);
  }
  for (const int32_t k : {4, 5}) {
    const int32_t steps = k == 4 ? 8 : 6;
    ASSERT_EQ(RayPointCount(rays, k), steps + 1);
    // A diagonal step is sqrt(2) long, so its half is 0.7071. For k = 4 the 9 points add up to 7 *
    // 1.4142 + 2 * 0.7071 = 8 * sqrt(2).
    std::vector<float> expected(static_cast<std::size_t>(steps + 1), static_cast<float>(2 * 0.7071067812));
    expected.front() = expected.back() = 0.7071067812F;
    const std::vector<float> lengths = Lengths(rays, k);
    for (std::size_t p = 0; p < lengths.size(); ++p) EXPECT_FLOAT_EQ(lengths[p], expected[p]) << k << " " << p;
    EXPECT_NEAR(rays.TotalLengths[static_cast<std::size_t>(k)], steps * std::sqrt(2.0), 1e-5);
  }
  // A receiver on the source: one point and no length.
  EXPECT_EQ(RayPointCount(rays, 6), 1);
  EXPECT_FLOAT_EQ(rays.TotalLengths[6], 0.0F);
  EXPECT_EQ(rays.Points[6][0].X, kSource.X);
}

TEST_F(RayBackTracingTest, ExactRaysFollowTheStraightLineToTheSource) {
  // The receivers lie in all four quadrants around the source, and none on a row, column or
  // diagonal through it, where plain node steps would already follow the line.
  const std::vector<GridNode> receivers{{36, 23}, {3, 28}, {40, 2}, {21, 30}, {2, 5}};
  const RayPaths rays = Trace(receivers, true);
  for (int32_t k = 1; k <= static_cast<int32_t>(receivers.size()); ++k) {
    const GridNode r = receivers[static_cast<std::size_t>(k - 1)];
    const double dx = r.X - kSource.X;
    const double dz = r.Z - kSource.Z;
    const double distance = std::hypot(dx, dz);
    const int32_t count = RayPointCount(rays, k);
    // A ray that used up its row may have stopped for lack of room, so the count must stay below
    // the capacity.
    ASSERT_LT(count, rays.Capacity) << k;
    const GridNode last = rays.Points[static_cast<std::size_t>(k)][static_cast<std::size_t>(count - 1)];
    EXPECT_TRUE(last.X == kSource.X && last.Z == kSource.Z) << k;
    for (int32_t p = 0; p < count; ++p) {
      const GridNode n = rays.Points[static_cast<std::size_t>(k)][static_cast<std::size_t>(p)];
      // The line passes through the node's cell: its distance from the line, measured as the
      // larger of the x and z offsets, is at most half a spacing.
      const double offLine = std::abs(dx * (n.Z - kSource.Z) - dz * (n.X - kSource.X)) / (std::abs(dx) + std::abs(dz));
      // For the receiver (36, 23), dx = 20 and dz = 7. At X = 26 the line passes at Z = 19.5, and
      // node (26, 20) gives |20 * 4 - 7 * 10| / 27 = 0.37.
      EXPECT_LE(offLine, 0.5) << k << " point " << p + 1;
    }
    EXPECT_NEAR(rays.TotalLengths[static_cast<std::size_t>(k)], distance, 0.01 * distance) << k;
  }
}

TEST_F(RayBackTracingTest, SmoothingKeepsTheEndsAndTheLengthOfAStraightRay) {
  RayPaths rays = Trace({{36, 23}, {26, 16}}, false);
  // Smoothing works in place, so the comparison needs a copy taken first.
  const RayPaths unsmoothed = rays;
  SmoothRayPaths(rays);
  for (const int32_t k : {1, 2}) {
    const int32_t count = RayPointCount(unsmoothed, k);
    ASSERT_EQ(RayPointCount(rays, k), count);
    const auto& before = unsmoothed.Points[static_cast<std::size_t>(k)];
    const auto& after = rays.Points[static_cast<std::size_t>(k)];
    EXPECT_TRUE(after[0].X == before[0].X && after[0].Z == before[0].Z);
    const auto end = static_cast<std::size_t>(count - 1);
    EXPECT_TRUE(after[end].X == before[end].X && after[end].Z == before[end].Z);
  }
  // The ray along a row has nothing to smooth and keeps its lengths; for the oblique ray just the
  // point count and both ends are checked.
  EXPECT_FLOAT_EQ(rays.TotalLengths[2], 10.0F);
  EXPECT_EQ(Lengths(rays, 2), Lengths(unsmoothed, 2));
}

TEST_F(RayBackTracingTest, ReceiversOnUnreachedNodesEndAtTheSourceOrFillTheirRow) {
  // One node loses its time while its neighbours keep theirs, so the ray can still find its way
  // from there.
  grid_.T[30][20] = UnsetTravelTime;
  RayPaths rays = Trace({{30, 20}}, false);
  const int32_t count = RayPointCount(rays, 1);
  ASSERT_LT(count, rays.Capacity);
  EXPECT_EQ(rays.Points[1][static_cast<std::size_t>(count - 1)].X, kSource.X);
  EXPECT_EQ(rays.Points[1][static_cast<std::size_t>(count - 1)].Z, kSource.Z);

  FillTravelTimes(grid_);  // nothing reached but the source
  // The fill clears the source too, so its zero time is set again.
  grid_.TimeAt(kSource) = 0.0F;
  for (const bool exact : {false, true}) {
    rays = Trace({{30, 20}, {2, 2}}, exact);
    for (const int32_t k : {1, 2}) {
      const int32_t points = RayPointCount(rays, k);
      const GridNode last = rays.Points[static_cast<std::size_t>(k)][static_cast<std::size_t>(points - 1)];
      // Without times to follow, a ray may wander until its row is full; the tracer must stop
      // there and not write beyond it.
      EXPECT_TRUE(points == rays.Capacity || (last.X == kSource.X && last.Z == kSource.Z)) << exact << " " << k;
      EXPECT_EQ(static_cast<int32_t>(rays.Points[static_cast<std::size_t>(k)].size()), 2 * (41 + 31));
    }
  }
}

TEST(RayStepLengthTest, HalfAndSplitSteps) {
  EXPECT_DOUBLE_EQ(HalfStepLength(3, 4, 5, 5), 0.5);
  EXPECT_DOUBLE_EQ(HalfStepLength(3, 3, 5, 5), 0.5);
  // EXPECT_DOUBLE_EQ allows a few units in the last place, so this passes for the ten-digit
  // constant but not for std::sqrt(0.5).
  EXPECT_DOUBLE_EQ(HalfStepLength(3, 4, 5, 4), 0.7071067812);
  struct Case {
    double x1, x2, z1, z2, before, after;
  };
  // The arguments are x1, x2, z1, z2. The step in z from 1.2 to 2.2 is cut at 1.5, half way
  // between nodes 1 and 2, giving 0.3 and 0.7. A step of no length gives two zeros, whereas
  // HalfStepLength returns 0.5 for it.
  for (const Case c : {Case{1, 3, 1, 1, 1, 1}, Case{2, 2, 1.2, 2.2, 0.3, 0.7}, Case{1, 2, 1, 2, std::sqrt(0.5), std::sqrt(0.5)},
                       Case{4, 4, 5, 5, 0, 0}}) {
    const auto [before, after] = SplitStepLength(c.x1, c.x2, c.z1, c.z2);
    EXPECT_NEAR(before, c.before, 1e-12) << c.x1 << " " << c.z1;
    EXPECT_NEAR(after, c.after, 1e-12) << c.x1 << " " << c.z1;
  }
}

}  // namespace
}  // namespace modelling
