// A slice drawn point by point on the web map: the points with a value, placed from the top of
// the range downward (mirrored rows with a flipped y axis), and the square each sets on the map.
#include <gtest/gtest.h>

#include <vector>

#include "threed/WebMapSliceCells.h"

namespace threed {
namespace {

// A 2 x 3 grid: column 1 holds 5, 0, 7 from row 1 down, column 2 only zeros.
CutGrid SmallGrid() {
  CutGrid grid;
  grid.Resize(2, 3);
  grid(1, 1) = 5;
  grid(1, 3) = 7;
  return grid;
}

TEST(WebMapSliceCells, OnlyPointsWithAValueAreTakenTheirRowsMirroredWithAFlippedAxis) {
  const CutGrid grid = SmallGrid();
  SliceCellPlacement placement{100, 50, 2, 0.5, false};
  std::vector<SliceCell> cells = NonZeroSliceCells(grid, placement);
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(cells[0].Column, 1);
  EXPECT_DOUBLE_EQ(cells[0].X, 100);
  EXPECT_DOUBLE_EQ(cells[0].Y, 50);
  EXPECT_EQ(cells[0].Value, 5);
  EXPECT_DOUBLE_EQ(cells[1].Y, 49);
  EXPECT_EQ(cells[1].Value, 7);

  placement.Flipped = true;
  cells = NonZeroSliceCells(grid, placement);
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(cells[0].Value, 7);
  EXPECT_DOUBLE_EQ(cells[0].Y, 50);
  EXPECT_EQ(cells[1].Value, 5);

  CutGrid zeros;
  zeros.Resize(4, 4);
  EXPECT_TRUE(NonZeroSliceCells(zeros, placement).empty());
}

TEST(WebMapSliceCells, ASquareIsDrawnWhenItsCornerLiesInsideThePictureAndIsCutAtItsEdges) {
  struct Case {
    platform::Point at;
    bool drawn;
    platform::Rect square;
  };
  // Shift 2, size 5, picture 100 x 80.
  const Case cases[] = {
      {{50, 40}, true, {48, 38, 53, 43}},
      {{2, 40}, false, {0, 38, 5, 43}},     // the corner on column 0
      {{50, 2}, false, {48, 0, 53, 5}},     // the corner on row 0
      {{3, 3}, true, {1, 1, 6, 6}},
      {{99, 79}, true, {97, 77, 100, 80}},  // cut at the right and bottom edges
      {{102, 40}, false, {100, 38, 100, 43}},
  };
  for (const Case& c : cases) {
    const SliceCellSquare square = SliceCellSquareAt(c.at, 2, 5, 100, 80);
    EXPECT_EQ(square.Drawn, c.drawn) << c.at.x << "," << c.at.y;
    if (c.drawn) {
      EXPECT_EQ(square.Square, c.square) << c.at.x << "," << c.at.y;
    }
  }
}

}  // namespace
}  // namespace threed
