// Colour dragging: the track bar's placing of two colours and the mouse's shift and contrast.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "plot/ColorDragging.h"

namespace plot {
namespace {

// Red entry n holds n, green 255 - n, blue n / 2: cell k is red 2k.
TColorTable RampTable() {
  // Red differs from entry to entry, so a red value in a result tells which entry of the copy it
  // was taken from.
  TColorTable table;
  for (int n = 0; n < ColorTableSize; ++n) {
    table.Red[n] = static_cast<uint8_t>(n);
    table.Green[n] = static_cast<uint8_t>(255 - n);
    table.Blue[n] = static_cast<uint8_t>(n / 2);
  }
  return table;
}

std::vector<int> RedCells(const TColorTable& table, int first, int last) {
  std::vector<int> values;
  // Reads the even entries only; the midpoints between cells are not covered by these checks.
  for (int k = first; k <= last; ++k) values.push_back(table.Red[2 * k]);
  return values;
}

void ExpectCellsAsCopy(const TColorTable& table, const TColorTable& copy, int first, int last) {
  for (int k = first; k <= last; ++k) EXPECT_EQ(table.Red[2 * k], copy.Red[2 * k]) << "cell " << k;
}

// The two colours are cells 10 and 20 of the copy, red 20 and 40. Position 5 leaves them in place;
// a higher position moves them apart, a lower one together. At 6 they are 12 cells apart, so the
// ramp rises by 20 / 12 per cell from the second cell after A: 21.7 gives 22, 23.3 gives 23, then
// 25. At 4 the step is 20 / 8 = 2.5 with halves to even: 22.5 gives 22 and 27.5 gives 28.
TEST(ColorDraggingTest, TrackBarPlacesTheColoursAndRampsBetweenThem) {
  const TColorTable copy = RampTable();
  struct Case {
    int position;
    int rampFirst, rampLast;
    std::vector<int> ramp;
    int copiedBelow, copiedAbove;
  };
  const std::vector<Case> cases = {
      // Middle: A and B stay, the first cell after A repeats A's colour.
      {5, 10, 20, {20, 20, 22, 24, 26, 28, 30, 32, 34, 36, 40}, 9, 21},
      // e = 1: the colours sit at 9 and 21.
      {6, 9, 21, {20, 20, 22, 23, 25, 27, 28, 30, 32, 33, 35, 37, 40}, 8, 22},
      // e = -1: 10 and 11 continue cells 8 and 9, 19 and 20 come from 21 and 22.
      {4, 10, 20, {20, 22, 20, 22, 25, 28, 30, 32, 35, 42, 44}, 9, 21},
  };
  for (const Case& c : cases) {
    // Starts at zero, so the cells outside the ramp match only if the function copies them.
    TColorTable table{};
    // Handed over in reverse order: the function sorts the two through its references. They keep
    // naming the original cells 10 and 20, not the places the colours were dragged to.
    int first = 20;
    int second = 10;
    ASSERT_TRUE(DragColorsToPosition(table, copy, first, second, c.position)) << c.position;
    EXPECT_EQ(first, 10);
    EXPECT_EQ(second, 20);
    EXPECT_EQ(RedCells(table, c.rampFirst, c.rampLast), c.ramp) << c.position;
    ExpectCellsAsCopy(table, copy, 1, c.copiedBelow);
    ExpectCellsAsCopy(table, copy, c.copiedAbove, 64);
    EXPECT_EQ(table.Red[0], table.Red[1]);
  }
}

TEST(ColorDraggingTest, TrackBarFillsFreedBottomCellsWithWhite) {
  const TColorTable copy = RampTable();
  TColorTable table{};
  // Moving the colour of cell 1 upwards leaves cells 1 and 2, entries 2 and 4, with no cells below
  // to be filled from.
  int first = 1;
  int second = 10;
  ASSERT_TRUE(DragColorsToPosition(table, copy, first, second, 4));
  EXPECT_EQ(table.Entry(2), platform::clWhite);
  EXPECT_EQ(table.Entry(4), platform::clWhite);
}

TEST(ColorDraggingTest, TrackBarLeavesTheCopyWhenColoursWouldMeetOrLeaveTheColumn) {
  const TColorTable copy = RampTable();
  struct Case { int first; int second; int position; };
  // The places after the move would be 3 and 2, which have crossed; 0 and 31, below the column;
  // and 28 and 66, above it. In these cases the function returns false but still fills the table
  // with the unchanged copy.
  for (const Case c : {Case{2, 3, 4}, Case{1, 30, 6}, Case{30, 64, 7}}) {
    TColorTable table = {};
    int first = c.first;
    int second = c.second;
    EXPECT_FALSE(DragColorsToPosition(table, copy, first, second, c.position)) << c.first << " " << c.position;
    EXPECT_EQ(RedCells(table, 1, 64), RedCells(copy, 1, 64));
  }
  // A cell number of 0 ends the call earlier: here the table is not even filled from the copy,
  // whose entry 10 would read 10.
  TColorTable untouched = {};
  int none = 0;
  int second = 5;
  EXPECT_FALSE(DragColorsToPosition(untouched, copy, none, second, 6));
  EXPECT_EQ(untouched.Red[10], 0);
}

TEST(ColorDraggingTest, MouseAtTheRightEdgeStretchesTheMiddleFivefold) {
  const TColorTable copy = RampTable();
  TColorTable table{};
  // The last four arguments are the mouse position and the image size, and x = 100 still counts as
  // inside. Entry i takes the copy's entry 64 + 5 * (i - 64), limited to 0 to 128: entry 52 reads
  // 64 - 60 = 4, entry 50 would read -6 and gets 0, and entry 77 would read 129 and gets 128.
  // Entry 64 is the fixed point.
  ASSERT_TRUE(DragColorsByMouse(table, copy, 100, 50, 100, 100));
  for (int i : {0, 10, 40}) EXPECT_EQ(table.Entry(i), copy.Entry(0)) << i;
  EXPECT_EQ(table.Red[51], 2);  // smoothed: midpoint of entries 50 (0) and 52 (4)
  for (int i : {77, 100, 128}) EXPECT_EQ(table.Entry(i), copy.Entry(128)) << i;
  EXPECT_EQ(table.Red[64], 64);
}

// The factor falls to 0 at the left edge, so whatever the distance from the middle, entry 64 is
// read.
TEST(ColorDraggingTest, MouseAtTheLeftEdgeGivesEveryEntryTheMiddleColour) {
  const TColorTable copy = RampTable();
  TColorTable table{};
  ASSERT_TRUE(DragColorsByMouse(table, copy, 0, 50, 100, 100));
  for (int i = 0; i <= 128; ++i) EXPECT_EQ(table.Entry(i), copy.Entry(64)) << i;
}

// With x in the middle the contrast stays as it is and only the vertical shift acts. Entry 128
// reads 128 - 64 = 64, and entry 4 reads 2.
TEST(ColorDraggingTest, MouseAtTheTopSpreadsTheLowerHalfOverTheTable) {
  const TColorTable copy = RampTable();
  TColorTable table{};
  ASSERT_TRUE(DragColorsByMouse(table, copy, 50, 0, 100, 100));
  // Entry i takes the copy's entry i - round(i / 2) where no smoothing applies.
  for (int i : {4, 100, 128}) EXPECT_EQ(table.Red[i], i - static_cast<int>(std::nearbyint(i / 2.0))) << i;
}

TEST(ColorDraggingTest, MouseOutsideTheImageOrAtItsCentreChangesNothing) {
  const TColorTable copy = RampTable();
  // The centre means no shift and no contrast change. The other points lie one pixel or more
  // outside on the left, right or bottom. All four must return false and leave the table at zero,
  // without copying.
  for (const auto& [x, y] : {std::pair{50, 50}, std::pair{-1, 20}, std::pair{101, 20}, std::pair{20, 101}}) {
    TColorTable table{};
    EXPECT_FALSE(DragColorsByMouse(table, copy, x, y, 100, 100)) << x << "," << y;
    EXPECT_EQ(table.Red[100], 0);
  }
}

}  // namespace
}  // namespace plot
