#include "signal/FkMask.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "shell/scans/ScanState.h"

namespace processing {
namespace {

constexpr uint16_t MaskPass = 255;

int MaskWeight255(float weight) { return static_cast<int>(std::nearbyint(weight * 255)); }

// Puts the closed polygon into the table as the filter steps do and fills the mask.
void FillTestMask(int32_t nx, int32_t ny, const std::vector<std::pair<int32_t, int32_t>>& points, bool passInside,
              int32_t taperType = FKTaperNone, int32_t taperX = 1, int32_t taperY = 1) {
  auto& table = shell::EditValues.IntTable;
  int32_t count = 0;
  for (const auto& [x, y] : points) {
    ++count;
    table[1][count] = x;
    table[2][count] = y;
  }
  if (count > 0) {
    table[1][count + 1] = points.front().first;
    table[2][count + 1] = points.front().second;
    ++count;
  }
  FillPolygonMask(nx, ny, taperType, taperY, taperX, passInside, MaskPass, count);
}

uint8_t MaskAt(int32_t x, int32_t y) { return FKMasks.FKMask(x, y); }

TEST(FkMaskTest, TriangleWithoutTaperPassesItsInsideOrItsOutside) {
  const std::vector<std::pair<int32_t, int32_t>> triangle{{3, 3}, {17, 3}, {3, 17}};
  FillTestMask(20, 20, triangle, true);
  ASSERT_EQ(FKMasks.FKMask.Width(), 22);
  EXPECT_EQ(MaskAt(5, 5), MaskPass);   // inside
  EXPECT_EQ(MaskAt(3, 10), MaskPass);  // outline
  EXPECT_EQ(MaskAt(10, 3), MaskPass);
  EXPECT_EQ(MaskAt(18, 18), 0);  // outside
  EXPECT_EQ(MaskAt(0, 0), 0);
  EXPECT_EQ(MaskAt(2, 5), 0);
  for (int32_t x = 0; x < 22; ++x) {
    for (int32_t y = 0; y < 22; ++y) EXPECT_TRUE(MaskAt(x, y) == 0 || MaskAt(x, y) == MaskPass) << x << " " << y;
  }

  FillTestMask(20, 20, triangle, false);
  EXPECT_EQ(MaskAt(5, 5), 0);
  EXPECT_EQ(MaskAt(3, 10), MaskPass);
  EXPECT_EQ(MaskAt(18, 18), MaskPass);
  EXPECT_EQ(MaskAt(0, 0), MaskPass);
}

TEST(FkMaskTest, RegionEnclosedTwiceIsOutside) {
  // An outer square 2..28 and, joined to it along a spoke drawn forth and back, an inner
  // square 10..20: the inner square is enclosed twice.
  FillTestMask(30, 30,
           {{2, 2}, {28, 2}, {28, 28}, {2, 28}, {2, 15}, {10, 15}, {10, 10}, {20, 10}, {20, 20}, {10, 20},
            {10, 15}, {2, 15}},
           true);
  EXPECT_EQ(MaskAt(5, 5), MaskPass);    // between the squares
  EXPECT_EQ(MaskAt(24, 24), MaskPass);
  EXPECT_EQ(MaskAt(15, 14), 0);     // inside the inner square
  EXPECT_EQ(MaskAt(0, 29), 0);
}

TEST(FkMaskTest, LinearTaperFallsOffOnTheStopSideOfAStraightEdge) {
  // Rectangle x 10..30, y 5..45, passing inside; its left edge is a line of constant x.
  FillTestMask(40, 50, {{10, 5}, {30, 5}, {30, 45}, {10, 45}}, true, FKTaperLinear, 5, 5);
  EXPECT_EQ(MaskAt(10, 25), MaskPass);
  EXPECT_EQ(MaskAt(20, 25), MaskPass);
  EXPECT_EQ(MaskAt(9, 25), 204);
  EXPECT_EQ(MaskAt(8, 25), 153);
  EXPECT_EQ(MaskAt(7, 25), 102);
  EXPECT_EQ(MaskAt(6, 25), 51);
  EXPECT_EQ(MaskAt(5, 25), 0);
  EXPECT_EQ(MaskAt(2, 25), 0);
  // The corner (drawn twice) passes and tapers in an ellipse on the stop side.
  EXPECT_EQ(MaskAt(10, 5), MaskPass);
  EXPECT_EQ(MaskAt(8, 3), MaskWeight255(1 - std::sqrt(8.0F) / 5));
}

TEST(FkMaskTest, EveryTaperEndsAtItsHalfWidth) {
  // Half-width 0 counts as 1: only the cell next to the edge lies within the zone, at distance
  // 1, where every weight is 0; nothing farther off may pass (a Hanning weight rises again
  // beyond its half-width).
  for (const int32_t type : {FKTaperLinear, FKTaperHanning, FKTaperHanningSquared}) {
    FillTestMask(40, 50, {{10, 5}, {30, 5}, {30, 45}, {10, 45}}, true, type, 0, 0);
    for (int32_t x = 0; x < 10; ++x) EXPECT_EQ(MaskAt(x, 25), 0) << type << " " << x;
    EXPECT_EQ(MaskAt(10, 25), MaskPass);
  }
  FillTestMask(40, 50, {{10, 5}, {30, 5}, {30, 45}, {10, 45}}, true, FKTaperHanning, 4, 4);
  EXPECT_EQ(MaskAt(8, 25), MaskWeight255(0.5F * (1 + std::cos(3.14159265F * 0.5F))));
}

TEST(FkMaskTest, NoOutlineMeansAllOutside) {
  FillTestMask(6, 6, {{3, 3}}, true);  // one point: the outline is a single segment of no length
  FillTestMask(6, 6, {}, true);
  for (int32_t x = 0; x < 8; ++x) {
    for (int32_t y = 0; y < 8; ++y) EXPECT_EQ(MaskAt(x, y), 0);
  }
  FillTestMask(6, 6, {}, false);
  for (int32_t x = 0; x < 8; ++x) {
    for (int32_t y = 0; y < 8; ++y) EXPECT_EQ(MaskAt(x, y), MaskPass);
  }
}

}  // namespace
}  // namespace processing
