// Straight rays of the 2D tomography against an exact cell intersection, their residuals, and
// the back-projection with its plain and weighted beams.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <utility>
#include <vector>

#include "modelling/TomographyRays.h"
#include "modelling/tests/TomographyRunFixture.h"

namespace modelling {
namespace {

using testing::MakeTomographyRun;
using testing::SetRay;
using CellLengths = std::map<std::pair<int32_t, int32_t>, double>;

// The exact length of the segment S-R in every cell [i - 0.5, i + 0.5] x [k - 0.5, k + 0.5], in
// units of d: the segment is cut at every cell boundary it crosses.
CellLengths ExactCellLengths(double sx, double sz, double rx, double rz, double d) {
  std::vector<double> cuts{0.0, 1.0};
  const auto addCuts = [&cuts](double s, double r) {
    if (s == r) return;
    for (double b = std::floor(std::min(s, r) - 0.5) + 0.5; b <= std::max(s, r); b += 1.0) {
      const double t = (b - s) / (r - s);
      if (t > 0 && t < 1) cuts.push_back(t);
    }
  };
  addCuts(sx, rx);
  addCuts(sz, rz);
  std::sort(cuts.begin(), cuts.end());
  const double length = std::hypot(rx - sx, rz - sz) * d;
  CellLengths cells;
  for (std::size_t m = 1; m < cuts.size(); ++m) {
    if (cuts[m] - cuts[m - 1] < 1e-12) continue;
    const double t = (cuts[m] + cuts[m - 1]) / 2;
    const auto cell = std::make_pair(static_cast<int32_t>(std::floor(sx + t * (rx - sx) + 0.5)),
                                     static_cast<int32_t>(std::floor(sz + t * (rz - sz) + 0.5)));
    cells[cell] += (cuts[m] - cuts[m - 1]) * length;
  }
  return cells;
}

CellLengths TracedCellLengths(const TomographyRun& run) {
  CellLengths cells;
  for (int32_t m = 0; m < run.SegmentCount; ++m) {
    const TomographySegment& s = run.Segments[static_cast<std::size_t>(m)];
    EXPECT_GT(s.Length, 0.0F) << "entry " << m;
    cells[{s.X, s.Z}] += s.Length;
  }
  return cells;
}

void ExpectSameCells(const CellLengths& traced, const CellLengths& exact, double d) {
  ASSERT_EQ(traced.size(), exact.size());
  for (const auto& [cell, length] : exact) {
    ASSERT_TRUE(traced.count(cell)) << cell.first << "," << cell.second;
    EXPECT_NEAR(traced.at(cell), length, 1e-5 * d) << cell.first << "," << cell.second;
  }
}

TEST(TomographyStraightRayTest, CellLengthsEqualTheExactCellIntersection) {
  const float d = 0.5F;
  TomographyRun run = MakeTomographyRun(40, 30, d);
  struct Ray {
    float sx, sz, rx, rz;
  };
  std::vector<Ray> rays{{1.2F, 3.0F, 17.7F, 3.0F},  // horizontal
                        {2.0F, 2.0F, 9.0F, 9.0F},   // diagonal through the corners
                        {30.3F, 25.6F, 4.1F, 2.2F}, {5.0F, 1.0F, 5.0F, 28.0F}};
  std::mt19937 random(143);
  std::uniform_real_distribution<float> x(1.0F, 40.0F), z(1.0F, 30.0F);
  for (int m = 0; m < 200; ++m) rays.push_back({x(random), z(random), x(random), z(random)});
  for (const Ray& ray : rays) {
    if (std::lround(ray.sx) == std::lround(ray.rx) && std::lround(ray.sz) == std::lround(ray.rz)) continue;
    SCOPED_TRACE(::testing::Message() << ray.sx << "," << ray.sz << " -> " << ray.rx << "," << ray.rz);
    SetRay(run, ray.sx, ray.sz, ray.rx, ray.rz);
    TraceStraightRay(run);
    ExpectSameCells(TracedCellLengths(run), ExactCellLengths(ray.sx, ray.sz, ray.rx, ray.rz, d), d);
    RayPathLength(run);
    EXPECT_NEAR(run.Ray.PathLength, std::hypot(ray.rx - ray.sx, ray.rz - ray.sz) * d, 1e-4);
  }
}

TEST(TomographyStraightRayTest, HorizontalCornerAndOneCellRaysAndTheClampAtTheEdge) {
  TomographyRun run = MakeTomographyRun(10, 8, 1.0F);
  // Horizontal: only x boundaries, one entry per column.
  SetRay(run, 1.3F, 4.2F, 6.6F, 4.2F);
  TraceStraightRay(run);
  ASSERT_EQ(run.SegmentCount, 7);
  for (int32_t m = 0; m < run.SegmentCount; ++m) {
    EXPECT_EQ(run.Segments[static_cast<std::size_t>(m)].X, m + 1);
    EXPECT_EQ(run.Segments[static_cast<std::size_t>(m)].Z, 4);
  }
  // Through the corners: both axes advance at once, no entry of length 0.
  SetRay(run, 1.0F, 1.0F, 4.0F, 4.0F);
  TraceStraightRay(run);
  ASSERT_EQ(run.SegmentCount, 4);
  for (int32_t m = 0; m < 4; ++m) {
    EXPECT_EQ(run.Segments[static_cast<std::size_t>(m)].X, m + 1);
    EXPECT_EQ(run.Segments[static_cast<std::size_t>(m)].Z, m + 1);
    EXPECT_NEAR(run.Segments[static_cast<std::size_t>(m)].Length, std::sqrt(m == 0 || m == 3 ? 0.5 : 2.0), 1e-6);
  }
  // Source and receiver in one cell: to the boundary beyond the receiver, then back into the
  // neighbour; both count in L.
  SetRay(run, 3.1F, 2.2F, 3.3F, 2.25F);
  TraceStraightRay(run);
  ASSERT_EQ(run.SegmentCount, 2);
  const double step = std::hypot(0.2, 0.05);
  EXPECT_EQ(run.Segments[0].X, 3);
  EXPECT_NEAR(run.Segments[0].Length, 2 * step, 1e-6);
  EXPECT_EQ(run.Segments[1].X, 4);
  EXPECT_EQ(run.Segments[1].Z, 2);
  EXPECT_NEAR(run.Segments[1].Length, step, 1e-6);
  RayPathLength(run);
  EXPECT_NEAR(run.Ray.PathLength, 3 * step, 1e-6);
  // The same in the last column: the neighbour beyond the grid is clamped to Nx.
  SetRay(run, 9.8F, 2.0F, 9.9F, 2.02F);
  TraceStraightRay(run);
  ASSERT_EQ(run.SegmentCount, 2);
  EXPECT_EQ(run.Segments[1].X, 10);
  EXPECT_EQ(run.Segments[1].Z, 2);
}

TEST(TomographyStraightRayTest, ResidualsAndStatisticsLeaveOutARayThroughASlownessOfZero) {
  TomographyRun run = MakeTomographyRun(10, 8, 0.5F);
  run.Slowness.Fill(2.0F);
  SetRay(run, 1.0F, 3.0F, 9.0F, 3.0F, 10.0F, 0.25F);
  TraceStraightRay(run);
  ASSERT_TRUE(StraightRayResidual(run));
  RayPathLength(run);
  AddMisfit(run);
  const double calculated = 8 * 0.5 * 2.0;
  EXPECT_NEAR(run.Ray.CalculatedTime, calculated, 1e-5);
  EXPECT_NEAR(run.Ray.Residual, 10 - calculated, 1e-5);
  EXPECT_EQ(run.Statistics.RayCount[1], 1);
  EXPECT_NEAR(run.Statistics.ResidualSum[1], 2, 1e-5);
  EXPECT_NEAR(run.Statistics.SquaredResidualSum[1], 4, 1e-4);
  EXPECT_NEAR(run.Statistics.Misfit[1], 4 / 0.25, 1e-3);

  run.Slowness(5, 3) = 0;
  run.Statistics = {};
  TraceStraightRay(run);
  EXPECT_FALSE(StraightRayResidual(run));
  EXPECT_EQ(run.Statistics.RayCount[1], 0);
  EXPECT_EQ(run.Statistics.ResidualSum[1], 0);
}

// Cells of column i whose Coverage is above 0.
int32_t CoveredCellsInColumn(const TomographyRun& run, int32_t i) {
  int32_t count = 0;
  for (int32_t k = 1; k <= run.Nz; ++k) count += run.Coverage(i, k) > 0 ? 1 : 0;
  return count;
}

// The horizontal ray from node (1, 12) to node (21, 12) of a 25 x 25 grid of spacing 1.
TomographyRun HorizontalBeamRun(bool weighted, int32_t maxWidth, float time, float variance) {
  TomographyRun run = MakeTomographyRun(25, 25, 1.0F);
  run.Parameters.Beam = 1;
  run.Parameters.BeamWeight = weighted ? 1 : 0;
  run.Parameters.MaxBeamWidth = maxWidth;
  SetRay(run, 1.0F, 12.0F, 21.0F, 12.0F, time, variance);
  TraceStraightRay(run);
  RayPathLength(run);
  EXPECT_EQ(run.SegmentCount, 21);
  return run;
}

TEST(TomographyBackProjectionTest, OwnCellsOnlyForANarrowBeamOrOneWhoseEndsShareACell) {
  TomographyRun plain = MakeTomographyRun(25, 25, 1.0F);
  SetRay(plain, 1.0F, 12.0F, 21.0F, 12.0F, 20.0F, 1.0F);
  TraceStraightRay(plain);
  RayPathLength(plain);
  BackProjectWeight(plain);
  for (const int32_t width : {0, 1}) {
    // MaxBeamWidth 0 limits W to 0; 1 with a long time makes W = L sqrt(t s + s^2) / (t d) <= 0.5.
    TomographyRun beam = HorizontalBeamRun(false, width, width == 0 ? 20.0F : 20000.0F, 1e-4F);
    ASSERT_LE(20 * std::sqrt(20000 * 0.01 + 1e-4) / 20000, 0.5);
    BackProjectWeight(beam);
    for (int32_t i = 1; i <= 25; ++i) {
      for (int32_t k = 1; k <= 25; ++k) {
        EXPECT_EQ(beam.Coverage(i, k) > 0, plain.Coverage(i, k) > 0) << width << ": " << i << "," << k;
      }
    }
  }
  // First and last entry in one cell (the second clamped back into the last column): no widening.
  TomographyRun edge = MakeTomographyRun(25, 25, 1.0F);
  edge.Parameters.Beam = 1;
  SetRay(edge, 24.8F, 12.0F, 24.9F, 12.02F, 0.01F, 1.0F);
  TraceStraightRay(edge);
  RayPathLength(edge);
  BackProjectWeight(edge);
  EXPECT_EQ(CoveredCellsInColumn(edge, 25), 1);
}

TEST(TomographyBackProjectionTest, ThePlainBeamClosesAtBothEndsAndIsWidestInTheMiddle) {
  TomographyRun run = HorizontalBeamRun(false, 5, 0.1F, 1.0F);  // W far above 5: limited to 5
  BackProjectWeight(run);
  const int32_t n = 21;
  const int32_t middle = 11;  // Round((n + 1) / 2)
  for (int32_t i = 1; i <= n; ++i) {
    const double k = i <= middle ? 5.0 * (i - 1) / middle : 5.0 * (n - i) / middle;
    const auto halfWidth = static_cast<int32_t>(std::nearbyint(k));
    EXPECT_EQ(CoveredCellsInColumn(run, i), 1 + 2 * halfWidth) << "entry " << i;
  }
  EXPECT_EQ(CoveredCellsInColumn(run, 1), 1);
  EXPECT_EQ(CoveredCellsInColumn(run, n), 1);
  EXPECT_EQ(CoveredCellsInColumn(run, middle), 11);
  // A beam cell gets the mean of the entry's and its neighbours' contributions.
  EXPECT_NEAR(run.Coverage(middle, 13), 1.0, 1e-6);
  EXPECT_NEAR(run.Coverage(middle, 12), 1.0, 1e-6);
}

TEST(TomographyBackProjectionTest, TheWeightedBeamWidensWhileTheDelayIsWithinTwoSigma) {
  const float time = 2.0F;
  const float sigma = 0.25F;
  TomographyRun run = HorizontalBeamRun(true, 10, time, sigma * sigma);
  BackProjectWeight(run);
  TomographyRun residual = HorizontalBeamRun(true, 10, time, sigma * sigma);
  residual.Ray.Residual = 0.5F;
  BackProjectResidual(residual);
  const double length = 20;
  const double width = length * std::sqrt(time * sigma + sigma * sigma) / time;  // 7.5
  const auto delay = [&](int32_t k) {
    return (2 * std::hypot(10.0, static_cast<double>(k)) - length) * time / length;  // middle entry
  };
  int32_t expected = 0;
  while (expected < std::nearbyint(width) && delay(expected + 1) <= 2 * sigma) ++expected;
  ASSERT_EQ(expected, 7);  // stopped by the delay, not by W
  EXPECT_EQ(CoveredCellsInColumn(run, 11), 1 + 2 * expected);
  const double local = 1 / (sigma * sigma);  // three entries of length 1
  for (int32_t k = 1; k <= expected; ++k) {
    const double w = std::exp(-delay(k) * delay(k) / (2 * sigma * sigma));
    EXPECT_NEAR(run.Coverage(11, 12 + k), w * local, 1e-4) << k;
    EXPECT_NEAR(run.Coverage(11, 12 - k), w * local, 1e-4) << k;
    EXPECT_NEAR(residual.UpdateSum(11, 12 + k), w * local * 0.5 / length, 1e-5) << k;
  }
}

}  // namespace
}  // namespace modelling
