// The picks spread onto the grid: the bucket search against a search over every support point,
// the kernels on simple horizons, and the span of "restrict to pick area".
#include "threed/PickInterpolation3D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace threed {
namespace {

// The five nearest by comparing every support point, equal distances in list order.
std::vector<NearestSupportPoints::Neighbour> DirectNearest(const std::vector<PickSupportPoint>& points, double x,
                                                           double y) {
  std::vector<NearestSupportPoints::Neighbour> all;
  for (size_t i = 0; i < points.size(); ++i) {
    const double dx = points[i].X - x, dy = points[i].Y - y;
    all.push_back({static_cast<int32_t>(i), std::sqrt(dx * dx + dy * dy)});
  }
  // The test compares indices, so ties need one fixed order. A plain sort could swap two points at
  // the same distance and make the reference itself vary.
  std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.Distance < b.Distance; });
  // Resizing straight to five would pad a shorter cloud with made-up neighbours; the cloud of two
  // points has to give two.
  all.resize(std::min<size_t>(all.size(), 5));
  return all;
}

// Columns and rows count from 1 and the first lies at the origin, so Grid(21, 21) covers 0 to 20
// in x and y.
PickGridSpan Grid(int32_t nx, int32_t ny, double d = 1.0) { return {0, 0, d, d, 1, nx, 1, ny}; }

struct PointCloud {
  const char* Name;
  std::vector<PickSupportPoint> Points;
};

// The fixed seed repeats the same clouds on each run. The lattice has 9 x 9 = 81 places for 300
// points, so shared positions are certain and not left to chance.
std::vector<PointCloud> Clouds() {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> spread(-3.0, 23.0);
  std::uniform_int_distribution<int32_t> lattice(0, 8);
  PointCloud scattered{"scattered, partly off the grid", {}};
  PointCloud onLattice{"on a coarse lattice, many equal distances and double points", {}};
  PointCloud line{"on one line", {}};
  for (int32_t i = 0; i < 300; ++i) {
    scattered.Points.push_back({spread(random), spread(random), static_cast<double>(i % 17)});
    onLattice.Points.push_back({2.5 * lattice(random), 2.5 * lattice(random), static_cast<double>(i)});
    if (i < 40) line.Points.push_back({4.0, 0.5 * i, static_cast<double>(i)});
  }
  // Two picks at one place with different times: fewer than the five asked for, and told apart by
  // their list order alone.
  return {scattered, onLattice, line, {"two points", {{3, 3, 10}, {3, 3, 20}}}};
}

TEST(PickInterpolation3DTest, TheBucketSearchFindsWhatASearchOverEveryPointFinds) {
  for (const PointCloud& cloud : Clouds()) {
    const NearestSupportPoints index(cloud.Points);
    std::vector<NearestSupportPoints::Neighbour> found;
    // The positions reach at least 7 beyond the clouds on each side, so searches also start far
    // from any point. The steps also hit lattice places exactly and, in y, the middle between two
    // of them (1.25 between 0 and 2.5), where distances tie.
    for (double x = -10; x <= 30; x += 0.75) {
      for (double y = -10; y <= 30; y += 1.25) {
        // One vector serves all the searches, so Find has to replace what the previous one left;
        // otherwise the sizes below would differ.
        index.Find(x, y, 5, found);
        const auto expected = DirectNearest(cloud.Points, x, y);
        ASSERT_EQ(found.size(), expected.size()) << cloud.Name;
        for (size_t k = 0; k < found.size(); ++k) {
          ASSERT_EQ(found[k].Index, expected[k].Index) << cloud.Name << " at " << x << ", " << y << " #" << k;
        }
      }
    }
    for (const PickKernel kernel : {PickKernel::Gauss, PickKernel::Linear}) {
      const auto grid = InterpolateSupportPointsOnGrid(cloud.Points, Grid(21, 21), kernel, 1.5);
      ASSERT_EQ(grid.size(), 21u * 21u);
      for (const GridPickEstimate& g : grid) {
        const double direct = EstimatePickTime(cloud.Points, DirectNearest(cloud.Points, g.X, g.Y), kernel, 1.5);
        // Exact equality also depends on the order of the neighbours, since adding the same
        // weighted times in another order can change the last bits.
        ASSERT_EQ(g.Time, direct) << cloud.Name << " at " << g.X << ", " << g.Y;
      }
    }
  }
}

TEST(PickInterpolation3DTest, SimpleHorizonsComeOutAsTheyWent) {
  const std::vector<PickSupportPoint> one{{5.3, 2.2, 41.5}};
  // These points all lie on grid points, so the flat horizon also covers estimates with a support
  // point at distance 0.
  const std::vector<PickSupportPoint> flat{{0, 0, 12}, {9, 1, 12}, {4, 7, 12}, {2, 2, 12}, {8, 8, 12}, {5, 5, 12}};
  for (const PickKernel kernel : {PickKernel::Gauss, PickKernel::Linear}) {
    for (const int32_t smoothing : {0, 1, 2}) {
      for (const auto& g : InterpolateSupportPointsOnGrid(one, Grid(6, 4), kernel, PickSmoothingFactor(smoothing))) {
        EXPECT_EQ(g.Time, 41.5) << "one support point gives every grid point its time";
      }
      for (const auto& g : InterpolateSupportPointsOnGrid(flat, Grid(10, 10), kernel, PickSmoothingFactor(smoothing))) {
        EXPECT_NEAR(g.Time, 12.0, 1e-12) << "a constant horizon stays constant at " << g.X << ", " << g.Y;
      }
    }
  }
  // Without support points the result is an empty list, not a grid filled with some default time.
  EXPECT_TRUE(InterpolateSupportPointsOnGrid({}, Grid(4, 4), PickKernel::Gauss, 1.5).empty());
}

TEST(PickInterpolation3DTest, TheKernelsWeighTheNearestPointsByTheirMeanDistance) {
  // On a grid point, distances 0, 1, 2: mean 1.
  const std::vector<PickSupportPoint> points{{0, 0, 10}, {1, 0, 20}, {2, 0, 40}};
  std::vector<NearestSupportPoints::Neighbour> nearest;
  NearestSupportPoints(points).Find(0, 0, 5, nearest);
  // The exponent is the square of 1.5 times distance over mean: 2.25 for distance 1 and 9 for
  // distance 2. The weights 1, 0.105 and 0.0001 give about 10.96, close to the nearest pick's 10.
  const double g0 = 1, g1 = std::exp(-1.5 * 1.5), g2 = std::exp(-9.0);
  EXPECT_NEAR(EstimatePickTime(points, nearest, PickKernel::Gauss, 1.5), (10 * g0 + 20 * g1 + 40 * g2) / (g0 + g1 + g2),
              1e-12);
  // Linear with s 1.5: weights 1, 1 - 1/1.5, 1 - 2/1.5 (left out).
  EXPECT_NEAR(EstimatePickTime(points, nearest, PickKernel::Linear, 1.5), (10 + 20 / 3.0) / (1 + 1 / 3.0), 1e-12);
  EXPECT_EQ(PickSmoothingFactor(0), 1.7);
  EXPECT_EQ(PickSmoothingFactor(1), 1.5);
  EXPECT_EQ(PickSmoothingFactor(2), 1.2);
}

TEST(PickInterpolation3DTest, ThePickAreaRunsFromTheFirstToTheLastPicksGridColumn) {
  // Positions between columns round down: y 23.9 is (23.9 - 20) / 2 + 1 = 2.95 and gives row 2, x
  // 11.2 is 3.4 and gives column 3. The far ends 13.0 and 30 fall exactly on 7 and 6.
  const PickGridSpan span = PickAreaSpan({10, 20, 0.5, 2, 1, 99, 1, 99}, 11.2, 13.0, 23.9, 30);
  EXPECT_EQ(span.FirstX, 3);
  EXPECT_EQ(span.LastX, 7);
  EXPECT_EQ(span.FirstY, 2);
  EXPECT_EQ(span.LastY, 6);
}

}  // namespace
}  // namespace threed
