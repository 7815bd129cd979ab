// The colour arithmetic of the colour column: removing, changing and interpolating cells, a new
// palette from its control colours, and the point-mode colour range.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "plot/ColorColumnEdits.h"
#include "plot/PlotOptionTransfer.h"
#include "plot/tests/PlotStateFixture.h"
#include "shell/profile/ProfileState.h"

namespace plot {
namespace {

// Every entry of every plane holds `value`.
TColorTable UniformTable(uint8_t value) {
  // Equal entries make a changed one stand out, and a midpoint easy to work out.
  TColorTable table;
  table.Red.fill(value);
  table.Green.fill(value);
  table.Blue.fill(value);
  return table;
}

// Both ends are included, and the numbers are table entries, not cells: cell k is entry 2k, and
// the odd entries lie between cells.
std::vector<int> RedEntries(const TColorTable& table, int first, int last) {
  std::vector<int> values;
  for (int i = first; i <= last; ++i) values.push_back(table.Red[i]);
  return values;
}

// Cells 1 and 5 are entries 2 and 10, holding 0 and 255. The cells between them get quarters of
// 255: 63.75 becomes 64, 127.5 goes to the even 128 and 191.25 becomes 191. Entry 9 is then the
// middle of 191 and 255, which is 223. Giving the cells in reverse order must lead to the same
// ramp.
TEST(ColorColumnEditsTest, InterpolationRampsInEitherOrderWithHalvesToEven) {
  for (const auto& [first, second] : {std::pair{1, 5}, std::pair{5, 1}}) {
    TColorTable table = UniformTable(255);
    table.SetEntry(2, platform::clBlack);
    ASSERT_TRUE(InterpolateColorCells(table, first, second));
    for (const auto* plane : {&table.Red, &table.Green, &table.Blue}) {
      EXPECT_EQ((*plane)[4], 64);
      EXPECT_EQ((*plane)[6], 128);  // 127.5
      EXPECT_EQ((*plane)[8], 191);
      EXPECT_EQ((*plane)[9], 223);  // midpoint below the second cell
      EXPECT_EQ((*plane)[0], (*plane)[1]);
    }
  }
}

// There is no cell between 10 and 11, so the call reports false and leaves even entry 21 alone,
// although it lies between 200 and 10. Entry 0 is still set from entry 1, which is why its 99
// turns into 10.
TEST(ColorColumnEditsTest, InterpolatingNeighbouringCellsChangesNothingButEntryZero) {
  TColorTable table = UniformTable(10);
  table.Red[0] = 99;
  table.Red[20] = 200;
  EXPECT_FALSE(InterpolateColorCells(table, 10, 11));
  EXPECT_EQ(table.Red[20], 200);
  EXPECT_EQ(table.Red[21], 10);
  EXPECT_EQ(table.Red[0], 10);
}

TEST(ColorColumnEditsTest, RemoveAndChangeTouchTheirCellAndTheMidpointBelow) {
  // Removing means white. Cell 1 has no cell below it, so entry 1 takes the full colour instead of
  // a midpoint; entry 0 keeps its 40 here, while ChangeColorCell below sets it too.
  TColorTable removed = UniformTable(40);
  RemoveColorCell(removed, 1);
  EXPECT_EQ(RedEntries(removed, 0, 3), (std::vector<int>{40, 255, 255, 40}));

  TColorTable first = UniformTable(40);
  ChangeColorCell(first, 1, platform::RgbColor(200, 100, 50));
  for (int entry : {0, 1, 2}) EXPECT_EQ(first.Entry(entry), platform::RgbColor(200, 100, 50)) << entry;
  EXPECT_EQ(first.Red[3], 40);

  // Cell 3 is entry 6. Entry 5 becomes the midpoint of 40 and 201: half the difference is 80.5,
  // rounded to the even 80, which gives 120. Entry 7, above the cell, is not recalculated.
  TColorTable third = UniformTable(40);
  ChangeColorCell(third, 3, platform::RgbColor(201, 40, 40));
  EXPECT_EQ(RedEntries(third, 4, 7), (std::vector<int>{40, 120, 201, 40}));  // 40 + round(80.5)
}

TEST(ColorColumnEditsTest, CellOfAClickIsClampedToTheColumn) {
  struct Case { int y; int cell; };
  // 538-pixel column: cells of 8.25 pixels.
  for (const Case c : {Case{-5, 1}, Case{0, 1}, Case{8, 1}, Case{9, 2}, Case{527, 64}, Case{600, 64}}) {
    // Pixel 8 is still in cell 1 and pixel 9 in cell 2, as the border lies at 8.25. The 64 cells
    // cover 528 pixels, so 527 hits the last one; 600 lies beyond the column and is limited to 64,
    // just as -5 is to 1.
    EXPECT_EQ(ColorCellAt(c.y, 538), c.cell) << c.y;
  }
}

TEST(ColorColumnEditsTest, NewPaletteSpreadsItsControlColoursAndContinuesTheLastSlope) {
  // Control colours sit 8 entries apart but are not stored in table order: colour k of the first
  // eight belongs to entry 16k, and colour k + 8 to entry 16k + 8. The two set by hand are thus
  // the last two along the table, and their difference decides how the palette ends.
  std::array<platform::Color, 16> controls{};
  for (int k = 0; k < 16; ++k) controls[k] = platform::RgbColor(16 * k, 0, 255 - 16 * k);
  controls[7] = platform::RgbColor(100, 0, 0);   // entry 112
  controls[15] = platform::RgbColor(200, 0, 0);  // entry 120
  TColorPalette palette{};
  SetPaletteFromControlColors(palette, controls);
  EXPECT_EQ(palette.Red[0], 0);
  EXPECT_EQ(palette.Red[8], 128);    // control colour 8 (bottom row, first column)
  EXPECT_EQ(palette.Red[16], 16);    // control colour 1
  EXPECT_EQ(palette.Red[4], 64);     // between 0 and 128
  EXPECT_EQ(palette.Red[128], 255);  // 200 + (200 - 100), limited
  // The limit of 255 applies only to what is stored. The ramp still aims at 300; aiming at the
  // limited 255 would give about 228 here.
  EXPECT_EQ(palette.Red[124], 250);  // 200 + 4 x (300 - 200) / 8
  EXPECT_EQ(palette.Blue[16], 239);
}

TEST(ColorColumnEditsTest, ShortNameIsKeptWholeAndALongOneCutTo20Characters) {
  TColorPalette palette{};
  SetPaletteName(palette, "abcdefghijklmnopqrstuvwxyz");
  EXPECT_EQ(palette.Name.View(), "abcdefghijklmnopqrst");
  // Setting a short name over a long one shows that no characters of the old name remain.
  SetPaletteName(palette, "warm");
  EXPECT_EQ(palette.Name.View(), "warm");
}

class PointColorRangeTest : public testsupport::PlotStateTest {};

TEST_F(PointColorRangeTest, RangeFollowsScaleAndZeroLevel) {
  struct Case { float scale; float zero; float min; float max; };
  // The limits are the zero level plus and minus 2048 / scale: scale 64 and zero level 10 give 10
  // - 32 = -22 and 10 + 32 = 42. In the first case a zero level of 0.3 leaves whole limits, -2048
  // and 2048, not -2047.7 and 2048.3.
  for (const Case c : {Case{1, 0.3F, -2048, 2048}, Case{2048, 0, -1, 1}, Case{64, 10, -22, 42}}) {
    shell::FileHeader.PlotScale = c.scale;
    shell::FileHeader.AmplitudeZeroLevel = c.zero;
    SyncPointScaleAndRange(false);
    EXPECT_FLOAT_EQ(PlotGlobals.PointMinValue, c.min) << c.scale;
    EXPECT_FLOAT_EQ(PlotGlobals.PointMaxValue, c.max) << c.scale;
  }
}

// The opposite direction, chosen by passing true: the zero level is the middle of the range, (10 +
// 30) / 2 = 20, and the scale is 4096 / (30 - 10) = 204.8, replacing the 7.
TEST_F(PointColorRangeTest, ScaleAndZeroLevelFollowTheRange) {
  shell::FileHeader.PlotScale = 7;
  PlotGlobals.PointMinValue = 10;
  PlotGlobals.PointMaxValue = 30;
  SyncPointScaleAndRange(true);
  EXPECT_FLOAT_EQ(shell::FileHeader.AmplitudeZeroLevel, 20);
  EXPECT_FLOAT_EQ(shell::FileHeader.PlotScale, 204.8F);

  // An empty range would mean dividing by zero, so only the zero level moves, to 10.
  PlotGlobals.PointMaxValue = 10;
  SyncPointScaleAndRange(true);
  EXPECT_FLOAT_EQ(shell::FileHeader.AmplitudeZeroLevel, 10);
  EXPECT_FLOAT_EQ(shell::FileHeader.PlotScale, 204.8F);  // min = max: the scale stays
}

}  // namespace
}  // namespace plot
