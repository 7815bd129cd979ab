// The cuts inside the cube: the carved corner block, the cut lists and the boxes of the cuts.
#include "threed/CubeCuts.h"

#include <gtest/gtest.h>

namespace threed {
namespace {

const CubeRange kTen{1, 10, 1, 10, 1, 10};

CubeCornerRecord CornerAt(int32_t x, int32_t y, int32_t z) {
  CubeCornerRecord corner;
  corner.IX = x;
  corner.IY = y;
  corner.IZ = z;
  return corner;
}

TEST(CubeCutsTest, TheCarvedBlockRunsFromTheCutCornerIntoTheCube) {
  const CubeCarvedBlock near = CarveCubeCorner(CornerAt(10, 1, 1), 3, 3, 3, kTen);
  EXPECT_EQ(near.Block.XMin, 7);
  EXPECT_EQ(near.Block.XMax, 10);
  EXPECT_EQ(near.PlaneX, 8);
  EXPECT_EQ(near.Block.YMin, 1);
  EXPECT_EQ(near.Block.YMax, 3);
  EXPECT_EQ(near.PlaneY, 3);
  EXPECT_EQ(near.PlaneZ, 3);
  // Sizes beyond the cube: the x and z planes stay inside it, the y plane does not.
  const CubeCarvedBlock large = CarveCubeCorner(CornerAt(1, 1, 1), 12, 12, 12, kTen);
  EXPECT_EQ(large.PlaneX, 10);
  EXPECT_EQ(large.PlaneY, 12);
  EXPECT_EQ(large.PlaneZ, 10);
}

TEST(CubeCutsTest, FullDrawsEverySampleOfItsAxisAndSingleCutsComeFromTheirList) {
  EXPECT_EQ(EveryCubeCut(1, 8192).size(), 8192U) << "more cuts than a typed list holds";
  EXPECT_EQ(EveryCubeCut(5, 7), (std::vector<int32_t>{5, 6, 7}));
  EXPECT_EQ(ListedCubeCuts("1,2,5-8", 1), (std::vector<int32_t>{1, 2, 5, 6, 7, 8}));
  EXPECT_TRUE(ListedCubeCuts("", 1).empty());
}

TEST(CubeCutsTest, ASingleCutIsOneUnitThickAndACutOfFullIsWidened) {
  const CubeScales scales{4, 2, 1};
  const CubePlotBox single = CubeCutBox(1, 5, kTen, scales, false);
  EXPECT_EQ(single.XFrom, 5);
  EXPECT_EQ(single.XTo, 5);
  EXPECT_EQ(single.YTo, 10);
  EXPECT_EQ(single.HX, 0);
  EXPECT_EQ(single.HY, 1);
  EXPECT_EQ(single.HZ, 0) << "scale 1 has no half scale";
  EXPECT_EQ(CubeCutBox(1, 5, kTen, scales, true).HX, 2);
  const CubePlotBox slice = CubeCutBox(3, 4, kTen, scales, false);
  EXPECT_EQ(slice.ZFrom, 4);
  EXPECT_EQ(slice.ZTo, 4);
  EXPECT_EQ(slice.HX, 2);
}

}  // namespace
}  // namespace threed
