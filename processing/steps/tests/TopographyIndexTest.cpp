// The grid of topography points gives the scan's interpolation to the bit: scattered points,
// points on a line, repeated points and ties, positions inside and far outside the points.
#include "processing/steps/TopographyIndex.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "processing/steps/TopographySurface.h"

namespace processing {
namespace {

struct Layout {
  const char* what;
  std::vector<SurfacePoint> points;
};

std::vector<Layout> Layouts() {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> coordinate(-50, 150);
  std::uniform_int_distribution<int> grid(0, 20);
  Layout scattered{"scattered", {}};
  Layout onGrid{"on a grid with repeats and ties", {}};
  Layout line{"on a line", {}};
  Layout clustered{"a cluster and one far point", {}};
  for (int i = 0; i < 3000; ++i) {
    scattered.points.push_back({coordinate(random), coordinate(random) * 0.3, coordinate(random)});
    onGrid.points.push_back({grid(random) * 5.0, grid(random) * 5.0, static_cast<double>(i)});
    line.points.push_back({coordinate(random), 0, coordinate(random)});
    clustered.points.push_back({coordinate(random) * 1e-3, coordinate(random) * 1e-3, coordinate(random)});
  }
  clustered.points.push_back({1e6, -1e6, 5});
  return {scattered, onGrid, line, clustered, {"one point", {{3, 4, 5}}}, {"none", {}}};
}

TEST(TopographyIndexTest, GivesTheScansInterpolationEverywhere) {
  std::mt19937 random(11);
  std::uniform_real_distribution<double> position(-300, 400);
  std::uniform_int_distribution<int> grid(-2, 32);
  for (const Layout& layout : Layouts()) {
    const TopographyIndex index(layout.points);
    for (int q = 0; q < 1500; ++q) {
      // Half the positions on the grid's lines, where quadrant borders and ties matter.
      const double x = q % 2 == 0 ? position(random) : grid(random) * 5.0;
      const double y = q % 2 == 0 ? position(random) * 0.5 : grid(random) * 5.0;
      for (const bool squared : {false, true}) {
        ASSERT_EQ(index.Interpolate(x, y, squared), InterpolateTopography(layout.points, x, y, squared))
            << layout.what << " at " << x << ", " << y << (squared ? " squared" : "");
      }
    }
  }
}

}  // namespace
}  // namespace processing
