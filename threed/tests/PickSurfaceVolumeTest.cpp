// The boxes the picks burn into the pick-surface volume.
#include "threed/PickSurfaceVolume.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace threed {
namespace {

int32_t MarkedPoints(const processing::T3DSmallIntArray& v, int16_t value) {
  int32_t n = 0;
  for (int32_t a = 0; a < v.Size1(); ++a) {
    for (int32_t b = 0; b < v.Size2(); ++b) {
      // Index 0 is counted as well, so a mark that strays into the unused border shows up in the
      // totals.
      for (int32_t c = 0; c < v.Size3(); ++c) n += v(a, b, c) == value ? 1 : 0;
    }
  }
  return n;
}

// Grid indices start at 1 on the origin: x 102.0 is (102 - 100) / 0.5 + 1 = 5, y 51.5 is 7 and
// time 3.0 is 11.
PickSurfaceGrid Grid() {
  PickSurfaceGrid g;
  g.OriginX = 100;
  g.OriginY = 50;
  g.OriginTime = 2;
  g.IncrementX = 0.5;
  g.IncrementY = 0.25;
  g.IncrementZ = 0.1;
  g.CountX = 10;
  g.CountY = 12;
  g.CountZ = 30;
  return g;
}

TEST(PickSurfaceVolumeTest, EachPickFillsABoxOfTheChosenSize) {
  struct Case {
    int32_t Size;
    int32_t Points;
    int32_t FirstX, LastX;
  };
  // An even box has no middle point and reaches one further on the high side: size 4 around column
  // 5 covers 4 to 7, size 3 covers 4 to 6.
  for (const Case c : {Case{1, 1, 5, 5}, Case{2, 8, 5, 6}, Case{3, 27, 4, 6}, Case{4, 64, 4, 7}}) {
    processing::T3DSmallIntArray volume;
    ASSERT_TRUE(ResetPickSurfaceVolume(volume, Grid()));
    // Ten columns need eleven entries, because index 0 is kept but not used.
    EXPECT_EQ(volume.Size1(), 11);
    // Grid point (5, 7, 11).
    BurnPickIntoSurfaceVolume(volume, Grid(), {c.Size, c.Size, c.Size}, 102.0, 51.5, 3.0, 7);
    EXPECT_EQ(MarkedPoints(volume, 7), c.Points) << "size " << c.Size;
    EXPECT_EQ(volume(c.FirstX, 7, 11), 7);
    EXPECT_EQ(volume(c.LastX, 7, 11), 7);
    EXPECT_EQ(volume(c.LastX + 1, 7, 11), 0);
  }
}

TEST(PickSurfaceVolumeTest, BoxesAreClippedToTheGridAndXyzDepthsCountFromTheZStart) {
  processing::T3DSmallIntArray volume;
  ASSERT_TRUE(ResetPickSurfaceVolume(volume, Grid()));
  // Grid corner (10, 12, 30): of a 3-box only the 8 points inside remain; far off, none.
  BurnPickIntoSurfaceVolume(volume, Grid(), {3, 3, 3}, 104.5, 52.75, 4.9, 3);
  // This x gives a grid index near -2e12, far beyond the range of int32_t. The count of 8 below
  // shows that it adds no mark.
  BurnPickIntoSurfaceVolume(volume, Grid(), {3, 3, 3}, -1e12, 52.75, 4.9, 3);
  EXPECT_EQ(MarkedPoints(volume, 3), 8);
  EXPECT_EQ(volume(0, 12, 30), 0) << "index 0 stays empty";

  PickSurfaceGrid xyz = Grid();
  xyz.XyzData = true;
  xyz.ZStart = 6.0;
  // Depth 1: 6 - 1 - 2 = 3 lies at z index 11.
  BurnPickIntoSurfaceVolume(volume, xyz, {1, 1, 1}, 102.0, 51.5, 1.0, 9);
  EXPECT_EQ(volume(5, 7, 11), 9);
  EXPECT_EQ(MarkedPoints(volume, 9), 1);

  DropPickSurfaceVolume(volume);
  // A dropped volume keeps a single element instead of having no size.
  EXPECT_EQ(volume.Size1() * volume.Size2() * volume.Size3(), 1);
}

}  // namespace
}  // namespace threed
