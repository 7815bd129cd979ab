// The cut drawn straight into its plot rectangle against the raster it stands for: the raster
// of the cut coloured point by point and stretched onto the rectangle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/PaletteSurface.h"
#include "platform/testing/SharedStateTest.h"
#include "plot/ColorMapping.h"
#include "shell/profile/ProfileState.h"
#include "signal/SingleArrays.h"
#include "threed/CutGrid.h"
#include "threed/forms/CutPlotStretch.h"

namespace threed {
namespace {

constexpr uint8_t kUntouched = 77;

class CutPlotStretchTest : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    // A scale that is no power of two and a zero level: the samples map in double precision.
    shell::FileHeader.PlotScale = 0.37F;
    shell::FileHeader.AmplitudeZeroLevel = 5;
    grid_.Resize(41, 23);
    for (int32_t k = 1; k <= grid_.PointsX(); ++k) {
      for (int32_t v = 1; v <= grid_.PointsY(); ++v) grid_(k, v) = (k * 7919 + v * 104729) % 12001 - 6000;
    }
    // Values beyond 16 bits are mapped one by one.
    grid_(3, 4) = 50000;
    grid_(5, 6) = -90000;
  }

  // What the raster stretched onto the rectangle shows: raster pixel (c, r) the colour of grid
  // point (FirstColumn + (c + 1) * ColumnStep, FirstSample + r), and each picture pixel the raster
  // pixel it lies over.
  platform::PaletteSurface Expected(const CutRasterLayout& raster, const CutWindowRect& r, int width, int height) {
    platform::PaletteSurface raw;
    raw.Resize(raster.Width, raster.Height, raster.Background);
    std::vector<float> trace(2);
    for (int32_t c = 0; c < raster.Width; ++c) {
      for (int32_t row = 0; row < raster.Height; ++row) {
        const int32_t k = raster.FirstColumn + (c + 1) * raster.ColumnStep;
        const int32_t v = raster.FirstSample + row;
        if (k < 1 || k > grid_.PointsX() || v < 1 || v > grid_.PointsY()) continue;
        trace[1] = static_cast<float>(grid_.Column(k)[v]);
        const int32_t index = plot::SampleToColorIndex({trace, {}, 0}, 1, 1, 0, 0, false);
        raw.SetPixel(c, raster.Height - 1 - row, static_cast<uint8_t>(raster.IndexBase + index));
      }
    }
    platform::PaletteSurface picture;
    picture.Resize(width, height, kUntouched);
    for (int32_t y = std::max(r.Top, 0); y < std::min(r.Bottom, height); ++y) {
      for (int32_t x = std::max(r.Left, 0); x < std::min(r.Right, width); ++x) {
        const auto c = static_cast<int32_t>(int64_t{x - r.Left} * raster.Width / (r.Right - r.Left));
        const auto row = static_cast<int32_t>(int64_t{y - r.Top} * raster.Height / (r.Bottom - r.Top));
        picture.SetPixel(x, height - 1 - y, raw.ReadPixel(c, raster.Height - 1 - row));
      }
    }
    return picture;
  }

  CutGrid grid_;
};

TEST_F(CutPlotStretchTest, ThePictureIsTheStretchedRasterOfTheCut) {
  struct Case {
    const char* what;
    CutRasterLayout raster;
    CutWindowRect rect;
  };
  const Case cases[] = {
      {"raster larger than the rectangle", {41, 23, 0, 1, 1, 10, 0}, {5, 3, 30, 17}},
      {"raster smaller than the rectangle", {41, 23, 0, 1, 1, 10, 0}, {2, 4, 150, 90}},
      {"every second column", {20, 23, 0, 2, 1, 10, 10}, {0, 0, 57, 40}},
      {"columns and samples before and beyond the grid", {50, 30, -4, 1, -3, 10, 10}, {10, 1, 133, 61}},
      {"rectangle partly outside the picture", {41, 23, 0, 1, 1, 10, 0}, {-20, -7, 170, 120}},
      {"rectangle outside the picture", {41, 23, 0, 1, 1, 10, 0}, {200, 5, 260, 40}},
  };
  constexpr int kWidth = 160;
  constexpr int kHeight = 100;
  for (const Case& c : cases) {
    // A table of every 16-bit value, and one of a few, the others mapped when met.
    for (const int32_t tableEnd : {int32_t{INT16_MAX}, int32_t{100}}) {
      plot::WholeValueColorIndices colours;
      colours.Take(0, 0, false, -tableEnd, tableEnd);
      platform::PaletteSurface picture;
      picture.Resize(kWidth, kHeight, kUntouched);
      DrawCutStretched(grid_, colours, c.raster, c.rect, picture);
      const platform::PaletteSurface expected = Expected(c.raster, c.rect, kWidth, kHeight);
      int32_t wrong = 0;
      for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) wrong += picture.ReadPixel(x, y) != expected.ReadPixel(x, y) ? 1 : 0;
      }
      EXPECT_EQ(wrong, 0) << c.what << ", table to " << tableEnd;
    }
  }
}

TEST_F(CutPlotStretchTest, TheGridKnowsItsValueRangeFromTheExtractionUntilAPointIsWritten) {
  processing::T3DSmallIntArray data;
  data.Resize(5, 4, 6);
  for (int32_t x = 1; x <= 4; ++x) {
    for (int32_t y = 1; y <= 3; ++y) {
      for (int32_t s = 1; s <= 5; ++s) data(x, y, s) = static_cast<int16_t>(x * 100 - y * 37 * s);
    }
  }
  CutGrid grid;
  grid.Resize(3, 2);
  EXPECT_FALSE(grid.KnownValueRange().has_value()) << "a new grid";
  // Points beyond the block count as 0.
  grid.Resize(4, 7);
  const CutStatistics stats = ExtractCut(data, {CutDirection::Slices, 2, 3, 5, false}, grid);
  ASSERT_TRUE(grid.KnownValueRange().has_value());
  EXPECT_EQ(static_cast<double>(grid.KnownValueRange()->Min), stats.Min);
  EXPECT_EQ(static_cast<double>(grid.KnownValueRange()->Max), stats.Max);
  EXPECT_EQ(StatisticsOf(grid).Min, stats.Min);
  EXPECT_EQ(StatisticsOf(grid).Max, stats.Max);
  EXPECT_LT(stats.Min, 0);
  EXPECT_GT(stats.Max, 0);
  grid.SetKnownValueRange({-4, 9});
  const CutGrid& reading = grid;
  EXPECT_EQ(reading(4, 7), 0);
  grid.Resize(4, 7);
  EXPECT_TRUE(grid.KnownValueRange().has_value()) << "reading and keeping the size change nothing";
  EXPECT_EQ(grid.KnownValueRange()->Min, -4);
  grid(2, 1) = 40;
  EXPECT_FALSE(grid.KnownValueRange().has_value()) << "a written point";
  grid.SetKnownValueRange({0, 40});
  grid.Resize(5, 7);
  EXPECT_FALSE(grid.KnownValueRange().has_value()) << "a new size";
}

}  // namespace
}  // namespace threed
