// The cube's voxel plotter: the value of a widened point, the value-range filter and the
// pictures of a box seen straight along y (no rotation), where column x and line z of the
// surface show the samples of one line of sight.
#include "threed/CubeVoxelPlotter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace threed {
namespace {

// The three sizes differ, so a mix-up of two axes changes the picture or leaves the block.
constexpr int32_t kNx = 6, kNy = 5, kNz = 7;

class CubeVoxelPlotterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(data_.Resize(kNx + 1, kNy + 1, kNz + 1));
    for (int32_t x = 1; x <= kNx; ++x) {
      for (int32_t y = 1; y <= kNy; ++y) {
        for (int32_t z = 1; z <= kNz; ++z) data_(x, y, z) = static_cast<int16_t>((x * 37 + y * 53 + z * 71) % 121 - 60);
      }
    }
    settings_.Range = {1, kNx, 1, kNy, 1, kNz};
    // Sample counts, spacings and origin: sample x = 3 lies at 100 + 2 * 0.5 = 101, which is what
    // the map entries are checked against.
    settings_.Grid = {kNx, kNy, kNz, 0.5F, 1, 2, 100, 200, 0, true};
    // The data run from -60 to 60, so the indices run from 4 to 124 and stay positive.
    settings_.ColorIndexOf = [](float v) { return static_cast<int32_t>(std::lround(v)) + 64; };
  }
  // The box of the whole range drawn without rotation into a fresh surface and buffers.
  void Plot(const CubePlotBox& box) {
    // The projection must come first, since surface and buffers take their sizes from it. Six
    // samples span a width of 5, hence the + 1 for the surface. Both are renewed on each call so
    // that no depth from an earlier plot hides a point.
    int32_t cut = 0;
    cube_ = ProjectCube(settings_.Range, settings_.Scales, {0, 0, 0}, 1, false, cut);
    surface_.Resize(cube_.Width + 1, cube_.Height + 1);
    buffers_.Reset(cube_.Width, cube_.Height, settings_.Hide, settings_.PickMode, true);
    PlotCubePoints(box, data_, cube_, settings_, surface_, buffers_, true);
  }
  // The surface index of the line of sight through sample column x and sample z.
  uint8_t Shown(int32_t x, int32_t z) const { return surface_.ReadPixel(x - 1, surface_.Height() - (z - 1) - 1); }

  processing::T3DSmallIntArray data_;
  CubeVoxelSettings settings_;
  CubeProjection cube_;
  platform::PaletteSurface surface_;
  CubeBuffers buffers_;
};

TEST_F(CubeVoxelPlotterTest, WithoutHidingEachLineOfSightShowsItsLargestMagnitudeAndWithHidingItsNearestSample) {
  const CubePlotBox whole{1, kNx, 1, kNy, 1, kNz};
  for (const bool hide : {false, true}) {
    settings_.Hide = hide;
    Plot(whole);
    // Column 1 and line 1 lie on the surface's border, which is never drawn.
    for (int32_t x = 2; x <= kNx; ++x) {
      for (int32_t z = 2; z < kNz; ++z) {
        // With hiding on, the sample at y = 1 must win, as the viewer looks along rising y.
        int32_t expected = data_(x, 1, z);
        if (!hide) {
          for (int32_t y = 2; y <= kNy; ++y) {
            // The strict comparison keeps the nearer of two samples with equal magnitude.
            if (std::abs(data_(x, y, z)) > std::abs(expected)) expected = data_(x, y, z);
          }
        }
        // The plotter puts another 10 on top of the colour index, which keeps data apart from 0
        // for empty and 1 for the contour.
        ASSERT_EQ(Shown(x, z), expected + 64 + 10) << "hide " << hide << " at " << x << "/" << z;
        // Map lines count down from z = 1. Entries 0 and 2 of a cell hold the world x and z, entry
        // 3 the sample's value.
        const double* entry = buffers_.Map.data() + buffers_.At(x - 1, z - 1) * kCubeMapValues;
        EXPECT_DOUBLE_EQ(entry[0], 100 + (x - 1) * 0.5);
        EXPECT_DOUBLE_EQ(entry[2], (z - 1) * 2.0);
        EXPECT_FLOAT_EQ(static_cast<float>(entry[3]), static_cast<float>(expected));
      }
    }
  }
  EXPECT_EQ(Shown(1, 3), 0);
}

TEST_F(CubeVoxelPlotterTest, AWidenedPointMovesTowardsItsNeighbourUnlessItIsTheLastSample) {
  settings_.Scales = {4, 1, 4};
  // The last three numbers are the half scales: 4 div 2 = 2 along x and z, and 0 along y, where
  // the scale is 1.
  const CubePlotBox box{1, kNx, 1, kNy, 1, kNz, 2, 0, 2};
  const auto value = [&](int32_t x, int32_t z, int32_t dx, int32_t dz) {
    return CubePointValue(data_, settings_.Grid, settings_.Scales, box, x, 2, z, dx, 0, dz);
  };
  const float base = data_(kNx, 2, 3);
  EXPECT_FLOAT_EQ(value(kNx, 3, 2, 0), base) << "no neighbour beyond the last sample";
  // The first sample has no neighbour below it, so a step of -1 leaves its value unchanged.
  EXPECT_FLOAT_EQ(value(1, 3, -1, 0), data_(1, 2, 3));
  EXPECT_FLOAT_EQ(value(4, 3, 2, 0), data_(4, 2, 3) + (data_(5, 2, 3) - data_(4, 2, 3)) * 0.5F);
  EXPECT_FLOAT_EQ(value(4, 3, -1, 0), data_(4, 2, 3) + (data_(3, 2, 3) - data_(4, 2, 3)) * 0.25F);
  // Along the diagonal: sqrt(2) over sqrt(32).
  EXPECT_NEAR(value(4, 3, 1, 1), data_(4, 2, 3) + (data_(5, 2, 4) - data_(4, 2, 3)) * 0.25F, 1e-4);
  const CubePlotBox thin{1, kNx, 1, kNy, 1, kNz, 0, 0, 2};
  EXPECT_FLOAT_EQ(CubePointValue(data_, settings_.Grid, settings_.Scales, thin, 4, 2, 3, 2, 0, 0), data_(4, 2, 3))
      << "no half scale along x";
  // Without either flag the half scale is 0 and points are not widened; one of the two is enough
  // to give 4 div 2 = 2.
  EXPECT_EQ(CubeHalfScale(4, false, false), 0);
  EXPECT_EQ(CubeHalfScale(4, false, true), 2);
  EXPECT_EQ(CubeHalfScale(4, true, false), 2);
}

TEST_F(CubeVoxelPlotterTest, TheValueRangeFilters) {
  CubeValueRange range;
  range.MinValue = 10;
  range.MaxValue = 1000;
  struct Case {
    int32_t item;
    float value;
    bool accepted;
  };
  // Item 0 accepts everything, 1 the range from 10 to 1000 with its limits, 2 what lies outside
  // it, and 5 nothing. Item 3 reads the two numbers as a centre and a tolerance: 1000 - 10 = 990
  // to 1000 + 10 = 1010.
  for (const Case c : {Case{0, -5000, true}, Case{1, 10, true}, Case{1, 1001, false}, Case{2, 5, true},
                       Case{2, 500, false}, Case{3, 989, false}, Case{3, 990, true}, Case{3, 1010, true},
                       Case{3, 1011, false}, Case{5, 500, false}}) {
    range.Item = c.item;
    // A new filter for each case, because a filter remembers its last column decision between
    // calls.
    CubeValueFilter filter(range, false);
    EXPECT_EQ(filter.Accepts(c.value, true, 1), c.accepted) << c.item << " " << c.value;
  }
  range.Item = 4;
  range.PickTraces = {10};
  range.FillTraces = 3;
  CubeValueFilter picks(range, false);
  // Trace 12 is 2 away from the pick at trace 10 and passes with a fill of 3; trace 13 is 3 away
  // and does not.
  EXPECT_TRUE(picks.Accepts(0, true, 12));
  // The second argument marks the start of a column. When it is false the trace number is ignored
  // and the last decision returned, so the first call of a column must pass true.
  EXPECT_TRUE(picks.Accepts(0, false, 40)) << "the column keeps its decision";
  EXPECT_FALSE(picks.Accepts(0, true, 13));
  EXPECT_FALSE(picks.Accepts(0, false, 10));
  CubeValueFilter pickMode(range, true);
  // In pick mode the value decides and the trace does not: 3 passes at trace 99, while 0 fails
  // even on the pick's own trace.
  EXPECT_TRUE(pickMode.Accepts(3, true, 99));
  EXPECT_FALSE(pickMode.Accepts(0, true, 10));
}

TEST_F(CubeVoxelPlotterTest, TheContourDrawsTheBoxEdgesWhateverTheFilterSays) {
  settings_.Values.Item = 5;  // accepts nothing
  settings_.Contour = true;
  Plot({1, kNx, 1, kNy, 1, kNz});
  EXPECT_EQ(Shown(kNx, 4), 1) << "the edges at x = xmax";
  EXPECT_EQ(Shown(3, 4), 0) << "the inside stays empty";
  // The same sample as in the check above, x = 3 and z = 4: a rejected point must leave the map
  // untouched as well as the surface.
  EXPECT_EQ(buffers_.Map[buffers_.At(2, 3) * kCubeMapValues], 0);
}

TEST_F(CubeVoxelPlotterTest, PickSurfacesTakeTheColourOfTheirCodeAndSkipEmptySamples) {
  settings_.PickMode = true;
  settings_.PickColorOf = [](float v) -> std::optional<platform::Color> {
    if (v > 100) return std::nullopt;
    return static_cast<platform::Color>(v) * 1000;
  };
  // The fixture's values would themselves be drawn as pick codes, so the block is emptied first; 0
  // means no pick.
  for (int32_t x = 1; x <= kNx; ++x) {
    for (int32_t y = 1; y <= kNy; ++y) {
      for (int32_t z = 1; z <= kNz; ++z) data_(x, y, z) = 0;
    }
  }
  // Sample (3, 4, 5) falls on buffer cell (2, 4), where code 7 gives the colour 7 * 1000.
  data_(3, 4, 5) = 7;
  data_(4, 4, 5) = 300;
  Plot({1, kNx, 1, kNy, 1, kNz});
  EXPECT_EQ(buffers_.Colors[buffers_.At(2, 4)], 7000U);
  EXPECT_EQ(buffers_.Colors[buffers_.At(3, 4)], 0U) << "a code without a slot leaves the colour";
  // Without rotation the depth is the sample's y, here 4, so even a pick without a colour hides
  // what lies behind it.
  EXPECT_FLOAT_EQ(buffers_.Depth[buffers_.At(3, 4)], 4) << "but takes the depth";
  EXPECT_FLOAT_EQ(buffers_.Depth[buffers_.At(2, 2)], 1e20F) << "empty samples are not drawn";
}

}  // namespace
}  // namespace threed
