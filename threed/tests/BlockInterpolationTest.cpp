// The interpolation of a 3D block by filling zeros into its 3D transform.
#include "threed/BlockInterpolation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "signal/ProcessingState.h"

namespace threed {
namespace {

TEST(BlockInterpolation, TheWorkBlockNeedFollowsTheExtendedCounts) {
  EXPECT_EQ(BlockInterpolationMemoryNeed(100, 50, 500, {2, 2, 1}), 136059912);
  EXPECT_EQ(BlockInterpolationMemoryNeed(100, 50, 500, {2, 2, 1}) / 1048576, 129);
}

// A sum of waves of period 4 in every direction (below the Nyquist frequency, periodic over the
// block, without a mean over z), at continuous positions x, y, z (points from 1): on the points
// themselves its values are whole numbers, so the block holds it exactly.
double BandLimited(double x, double y, double z) {
  const double quarter = std::numbers::pi / 2;
  return 3000 * std::cos(quarter * (z - 1)) * std::cos(quarter * (x - 1)) +
         2000 * std::sin(quarter * (z - 1) + quarter * (y - 1)) +
         1000 * std::cos(quarter * (z - 1)) * std::sin(quarter * (x - 1) + quarter * (y - 1));
}

TEST(BlockInterpolation, ABandLimitedBlockGetsItsExactTrigonometricInterpolation) {
  constexpr int32_t nx = 16;
  constexpr int32_t ny = 8;
  constexpr int32_t nz = 32;
  constexpr float mean = 25;
  processing::T3DSmallIntArray data;
  data.Resize(nx + 1, ny + 1, nz + 1);
  for (int32_t x = 1; x <= nx; ++x) {
    for (int32_t y = 1; y <= ny; ++y) {
      for (int32_t z = 1; z <= nz; ++z) data(x, y, z) = static_cast<int16_t>(std::lround(mean + BandLimited(x, y, z)));
    }
  }
  processing::T3DSmallIntArray result;
  bool stop = false;
  ASSERT_TRUE(InterpolateBlock(data, nx, ny, nz, {2, 2, 2}, mean, result, stop));
  ASSERT_EQ(result.Size1(), 2 * nx + 1);
  ASSERT_EQ(result.Size2(), 2 * ny + 1);
  ASSERT_EQ(result.Size3(), 2 * nz + 1);
  double worst = 0;
  for (int32_t x = 1; x <= 2 * nx; ++x) {
    for (int32_t y = 1; y <= 2 * ny; ++y) {
      for (int32_t z = 1; z <= 2 * nz; ++z) {
        const double exact = mean + BandLimited(1 + (x - 1) / 2.0, 1 + (y - 1) / 2.0, 1 + (z - 1) / 2.0);
        worst = std::max(worst, std::abs(result(x, y, z) - exact));
      }
    }
  }
  // Within one step of the 16-bit values.
  EXPECT_LE(worst, 1.0);
  EXPECT_EQ(processing::VolumeMatrix.Size1(), 0) << "the work block is given back";
}

}  // namespace
}  // namespace threed
